/*
 * Compares a row of symbol buttons with the solution after every change, and plays the ending when
 * they agree. StartGame subscribes to the buttons, and OnValueChange rebuilds selection from the
 * row, then starts either EndSequence or a fresh Judge. Judge is a delayed check that answers no
 * to a wrong row. The handles ending and judging keep a second ending from starting and an
 * outdated judgement from firing.
 */
#include "game/minigames/logic/direction_row/dragon_minigame.h"

#include <algorithm>
#include <functional>

#include "framework/presentation/effects/refusal.h"
#include "game/minigames/logic/direction_row/canvas_fader.h"
#include "game/minigames/logic/direction_row/dragon_button.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DragonButtons {

PLATFORM_TYPE(DragonMinigame, Tarnwick::Components::MiniGame);

void DragonMinigame::Describe(Type<DragonMinigame>& type) {
    type.Field("solution", &DragonMinigame::solution)
        .Field("selection", &DragonMinigame::selection)
        .Field("buttons", &DragonMinigame::buttons)
        .Field("waitTime", &DragonMinigame::waitTime)
        .Field("waitTimeForClose", &DragonMinigame::waitTimeForClose)
        .Field("canvasFader", &DragonMinigame::canvasFader)
        .Field("onClickAudio", &DragonMinigame::onClickAudio)
        .Field("onWinAudio", &DragonMinigame::onWinAudio)
        .Field("electricDome", &DragonMinigame::electricDome)
        .Field("judgeAfter", &DragonMinigame::judgeAfter)
        .Operation("WinGame", &DragonMinigame::WinGame)
        .Operation("Click", &DragonMinigame::Click);
}

void DragonMinigame::StartGame() {
    MiniGame::StartGame();
    canvasFader->Show();
    // Sized to the row before any handler is added, since the handlers write to it by index.
    turned.assign(buttons.size(), false);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Dropping the old handlers first keeps a second start from subscribing twice.
        buttons[i]->onValueChange.RemoveAll(this);
        buttons[i]->onValueChange.Add(this, [this, i](States value) {
            turned.at(i) = true;
            OnValueChange(value);
        });
    }
}

void DragonMinigame::CloseGame() {
    MiniGame::CloseGame();
    canvasFader->Hide();
    onGameOver(1);
    for (DragonButton* button : buttons) button->onValueChange.RemoveAll(this);
}

void DragonMinigame::OnBackClick() {
    // Lit buttons never move again, so leaving now would leave a puzzle that cannot be won.
    if (!ending.running()) CloseGame();
}

void DragonMinigame::Click(DragonButton& button) {
    if (gameOn) selection.push_back(button.value);
}

void DragonMinigame::OnValueChange(States) {
    // Rebuilt from the whole row in its order, so anything Click had added is dropped. The
    // comparison covers length as well: a solution with more or fewer symbols than there are
    // buttons never matches.
    selection.clear();
    for (const DragonButton* button : buttons) selection.push_back(button->value);
    if (selection == solution) {
        WinGame();
    } else {
        // Every change starts the wait again: with the default of 1.5 seconds, turns at 0 and 1
        // second lead to one judgement at 2.5.
        judging.Stop();
        judging = Start(Judge());
    }
    if (onClickAudio) onClickAudio->Play();
}

Routine DragonMinigame::Judge() {
    co_await Seconds(judgeAfter);
    const bool allTurned = std::ranges::all_of(turned, std::identity{});
    // All of this is tested after the wait, because the game may have been closed or won in the
    // meantime. A row with a button still unturned gets no answer.
    if (gameOn && allTurned && !ending.running() && selection != solution) Tarnwick::AnimationEffects::AnswerNo(node());
}

void DragonMinigame::WinGame() {
    // A second call while the buttons are lighting up is ignored; otherwise the outcome would be
    // reported twice.
    if (!ending.running()) ending = Start(EndSequence());
}

// Waits before each button, then once more before reporting 0. Four buttons at the default times
// take 4 * 0.1 + 0.5, or 0.9 seconds.
Routine DragonMinigame::EndSequence() {
    for (const Ref<DragonButton>& button : buttons) {
        if (onWinAudio) onWinAudio->Play();
        if (electricDome) electricDome->Stop();
        co_await Seconds(waitTime);
        button->LightUp();
    }
    co_await Seconds(waitTimeForClose);
    onGameOver(0);
}

}  // namespace Vesk::MiniGames::DragonButtons
