/*
 * Stands between the duck views and the board's rules. Requests raised by the board renderer reach
 * `OnDuckAction`, which hands them to the board or, while the lesson plays, keeps the arrivals for
 * later. Starting sets up model and views and then listens to both, and closing takes the
 * listeners off again. `inTutorial`, the board's tutorial state and `heldArrivals` change
 * together, so whatever ends the lesson must settle all three.
 */
#include "game/minigames/logic/ducks/duck_minigame.h"

#include "framework/input/controls_settings.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "framework/presentation/clips/lesson.h"
#include "framework/ui/hud/buttons/custom_hud_button.h"
#include "framework/ui/hud/hud.h"
#include "framework/ui/play_state.h"
#include "game/minigames/logic/ducks/model/duck_board.h"
#include "game/minigames/logic/ducks/model/waypoint.h"
#include "game/minigames/logic/ducks/views/duck_board_renderer.h"
#include "game/minigames/logic/ducks/views/energy_overlay.h"
#include "platform/audio/sound_emitter.h"
#include "platform/render/sprite.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ducks {

namespace Play = Tarnwick::Play;

PLATFORM_TYPE(DuckMinigame, Tarnwick::Components::MiniGame);

void DuckMinigame::Describe(Type<DuckMinigame>& type) {
    type.Field("board", &DuckMinigame::board)
        .Field("boardRenderer", &DuckMinigame::boardRenderer)
        .Field("tutroialClip", &DuckMinigame::tutroialClip)
        .Field("tutorialAudio", &DuckMinigame::tutorialAudio)
        .Field("seqTutorial", &DuckMinigame::seqTutorial)
        .Field("seqTutorialAgain", &DuckMinigame::seqTutorialAgain)
        .Field("seqTutorialOut", &DuckMinigame::seqTutorialOut)
        .Field("canPlay", &DuckMinigame::canPlay)
        .Field("energyOverlay", &DuckMinigame::energyOverlay)
        .Field("gasSprite", &DuckMinigame::gasSprite);
}

bool DuckMinigame::isActiveControls() const {
    return board->isActiveControls() && boardRenderer->isActiveControls();
}

void DuckMinigame::StartGame() {
    if (const Tarnwick::HUD::Hud* hud = Play::hud()) {
        gasButton = &hud->GetCustomButton(0);
        gasButton->SetProperties(Tarnwick::Controls::ActionCommand::USE, Tarnwick::HUD::ButtonType::DucksEnergy);
        gasButton->SetShow(true, false);
    }
    // Comes before the tutorial, because starting the board sets it to `Idle` and would undo the
    // tutorial state.
    SetUpBoard();
    MiniGame::StartGame();
    boardRenderer->onDuckAction.AddOnce(this, &DuckMinigame::OnDuckAction);
    board->onWin.AddOnce(this, &DuckMinigame::OnWin);
    // The exchange runs only when `canPlay` is set, so a start without it does not use up the one
    // automatic showing.
    if (canPlay && !std::exchange(showedTutorial, true)) PlayTutorial();
}

void DuckMinigame::ResetGame() {
    Log::Info("Reset Duck");
    MiniGame::ResetGame();
    SetUpBoard();
}

void DuckMinigame::CloseGame() {
    MiniGame::CloseGame();
    EndTutorial();
    boardRenderer->onDuckAction.RemoveAll(this);
    board->onWin.RemoveAll(this);
    if (gasButton) gasButton->SetShow(false, false);
}

void DuckMinigame::SetUpBoard() {
    // Requests held from an earlier round must not reach a fresh board, which throws for an action
    // that a duck at its start is not offered.
    heldArrivals.clear();
    board->StartGame();
    boardRenderer->StartGame();
}

void DuckMinigame::OnFrame() {
    // The button shows only while this game's layer is on top, so it disappears under a menu or
    // another layer.
    if (gameOn && gasButton) gasButton->SetShow(Play::topLayer() == inputLayer, false);
}

void DuckMinigame::OnDuckAction(Duck& duck, ActionType action) {
    if (!canPlay) return;
    if (!inTutorial) {
        // Counts steps, passes and selections alike, but not the two requests that a duck makes on
        // arriving. The repeating lesson watches this number.
        if (action != ActionType::TakeFlag && action != ActionType::CheckWin) ++ducksSent;
        board->DoDuckAction(duck, action);
        // Runs after the board has judged the arrival: on a win the state is no longer `Idle`, and
        // nobody is called.
        if (action == ActionType::CheckWin) CallTheMissing(duck);
    } else if (action == ActionType::TakeFlag || action == ActionType::CheckWin) {
        // Any other request is dropped here, since the player can simply make it again.
        heldArrivals.push_back({&duck, action});
    }
}

void DuckMinigame::CallTheMissing(const Duck& arrived) {
    if (board->state != DuckBoard::State::Idle || !board->goalFlag->taken || arrived.waypoint().x() != 0) return;
    const auto home = [](const Ref<Duck>& duck) { return duck->waypoint().x() == 0; };
    // The carrier itself must be home. With the carrier at step 0 and others at 2 and 3, those two
    // are called; with the carrier still at 2, nobody is.
    if (!std::ranges::any_of(board->ducks, [&](const Ref<Duck>& duck) { return duck->goalFlag && home(duck); })) return;
    for (const Ref<Duck>& duck : board->ducks) {
        if (!home(duck)) boardRenderer->CallHome(*duck);
    }
}

void DuckMinigame::OnCustomClick(int index) {
    if (index != 0 || !gameOn || Tarnwick::Controls::ControlsSettings::isGamePadKeyboard()) return;
    boardRenderer->ShowPasses();
}

void DuckMinigame::OnInfoClick() {
    PlayTutorial();
}

void DuckMinigame::PlayTutorial() {
    if (inTutorial) return;
    // The repeating part of an earlier showing may still run, as `inTutorial` is already false by
    // then.
    tutorial.Stop();
    tutorial = Start(ShowTutorialDo());
}

Routine DuckMinigame::ShowTutorialDo() {
    inTutorial = true;
    tutroialClip->Show();
    board->ShowTutorial();
    if (tutorialAudio) tutorialAudio->Play();
    co_await tutroialClip->PlaySeqDo(seqTutorial);
    // The board must be idle and `inTutorial` false before the held requests are replayed, or the
    // board would ignore them and `OnDuckAction` would hold them again.
    board->EndTutorial();
    inTutorial = false;
    for (const Request& held : std::exchange(heldArrivals, {})) OnDuckAction(*held.duck, held.action);

    // The ducks may go now, and the card stays, showing the race again, until a duck is sent or the card is tapped.
    const int sent = ducksSent;
    // Ends on any change of the count, so with 3 at this point the next duck sent makes it 4 and
    // closes the card.
    co_await Tarnwick::ClipRefs::PlayLesson(tutroialClip, seqTutorialAgain, seqTutorialAgain, seqTutorialOut,
                                            [this, sent] { return !gameOn || ducksSent != sent; });
}

void DuckMinigame::EndTutorial() {
    tutorial.Stop();
    tutroialClip->Hide();
    // Past the first showing the board is back in play and may even be won, so it must not be set
    // to `Idle` again.
    if (!inTutorial) return;
    if (tutorialAudio) tutorialAudio->Stop();
    board->EndTutorial();
    inTutorial = false;
    heldArrivals.clear();
}

}  // namespace Vesk::MiniGames::Ducks
