/*
 * Runs the match against the computer, from the tutorial through each turn to the delayed result.
 * `canPlayGO` is the switch for play and restarts: it goes off for the tutorial's first two
 * seconds and while a result is shown. WaitAndPlay either opens the board or starts WaitAndOver,
 * and losses counted on the way lower the depth handed to the next move maker.
 */
#include "game/minigames/board/crabs/crab_minigame.h"

#include "framework/presentation/clips/clip_ref.h"
#include "framework/presentation/clips/lesson.h"
#include "game/boardgame/ai/mini_max_move_maker.h"
#include "game/boardgame/controls/game_pad_select_control.h"
#include "game/boardgame/model/board_state.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Crabs {

using namespace GraphGame;

namespace {

constexpr int kHuman = 0;
constexpr int kComputer = 1;
constexpr float kTutorialLockSeconds = 2;
constexpr float kWinSeconds = 5.2f;
constexpr float kLoseSeconds = 4;
/// A restart after more moves than this, of both sides, counts as a loss.
constexpr int kFreeMoves = 5;
constexpr int kLossesForDepthTwo = 7;
constexpr int kLossesForDepthOne = 13;

}  // namespace

PLATFORM_TYPE(CrabMinigame, VSBoardMinigame);

void CrabMinigame::Describe(Type<CrabMinigame>& type) {
    type.Field("depth", &CrabMinigame::depth)
        .Field("tutorialClip", &CrabMinigame::tutorialClip)
        .Field("levelMusic", &CrabMinigame::levelMusic)
        .Field("resetAudio", &CrabMinigame::resetAudio)
        .Field("tutorialAudio", &CrabMinigame::tutorialAudio)
        .Field("canPlayGO", &CrabMinigame::canPlayGO)
        .Operation("ShowTutorial", &CrabMinigame::ShowTutorial);
}

void CrabMinigame::OnFirstFrame() {
    VSBoardMinigame::OnFirstFrame();
    AllowPlay(false);
    Clear();
    HandOutBoard();
}

void CrabMinigame::RefreshControls() {
    VSBoardMinigame::RefreshControls();
    // Comes after the base call, so that controls it sets up are given the board too.
    HandOutBoard();
}

void CrabMinigame::HandOutBoard() {
    for (const auto& controls : inputControls) {
        // The board is handed over before the pad refreshes, since both casts can match the same
        // control.
        if (auto* control = dynamic_cast<GraphGameControl*>(controls.get())) control->SetGameBoard(boardGame);
        if (auto* pad = dynamic_cast<GamePadSelectControl*>(controls.get())) pad->RefreshControls();
    }
}

void CrabMinigame::StartGame() {
    VSBoardMinigame::StartGame();
    // Only the first start shows the tutorial, which itself allows play after its lock.
    if (std::exchange(showedTutorial, true)) {
        AllowPlay(true);
        HandOutBoard();  // The last match switched the board off, so the pad has not heard of this one.
    } else {
        ShowTutorial();
    }
}

void CrabMinigame::Skip() {
    // Skipping stops the routines that would have tidied up.
    if (std::exchange(waitAndOver, false)) levelMusic->Play();
    // Left true, this would make the next ShowTutorial return right after switching play off.
    tutorialPlaying_ = false;
    lesson.Stop();
    tutorialClip->Hide();
    VSBoardMinigame::Skip();
}

std::shared_ptr<AI::IMoveMaker> CrabMinigame::CreateMoveMaker(int) {
    // The depth is read when the move maker is created, so a later loss does not alter one already
    // made.
    return std::make_shared<AI::MiniMaxMoveMaker>(depth);
}

void CrabMinigame::ShowTutorial() {
    AllowPlay(false);
    if (std::exchange(tutorialPlaying_, true)) return;
    tutorialClip->Hide();
    lesson.Stop();
    // The lesson and the lock run side by side: the card may stay up after play is allowed, and
    // the first move then ends it.
    lesson = Start(PlayTutorialClip());
    Start(EndTutorial());
}

Routine CrabMinigame::PlayTutorialClip() {
    Log::Info("Click Tutorial");
    if (tutorialAudio) tutorialAudio->Play();
    // The card shows the row again and again, until the first crab is moved or the card is tapped.
    const BoardState& state = *boardGame->board->state;
    // Plain copies, to be compared on later frames with whatever state the board holds by then.
    const int game = state.gameId;
    const int step = state.step;
    const auto moved = [this, game, step] {
        const BoardState* current = boardGame && boardGame->board ? boardGame->board->state.get() : nullptr;
        return !gameOn || !current || current->gameId != game || current->step != step;
    };
    co_await Tarnwick::ClipRefs::PlayLesson(tutorialClip, "tutorial", "tutorial_again", "tutorial_out", moved);
}

Routine CrabMinigame::EndTutorial() {
    co_await Seconds(kTutorialLockSeconds);
    onTutorialOver();
    tutorialPlaying_ = false;
    AllowPlay(true);
}

void CrabMinigame::WaitAndPlay() {
    VSBoardMinigame::WaitAndPlay();
    if (!boardGame->board->state->over) return AllowPlay(true);

    Log::Info("Crab game over {}", winner());
    if (winner() == kComputer) {
        CountLoss();
        Start(WaitAndOver(kLoseSeconds));
    } else if (winner() == kHuman) {
        // A winner that is neither side starts no routine, so nothing is reported from here.
        Start(WaitAndOver(kWinSeconds));
    }
}

Routine CrabMinigame::WaitAndOver(float delay) {
    // Read before the wait, so the report does not depend on what the board holds afterwards.
    const int outcome = winner();
    waitAndOver = true;
    AllowPlay(false);
    levelMusic->Stop();
    if (const auto& jingle = outcome == kComputer ? loseAudio : winAudio) jingle->Play();
    co_await Seconds(delay);

    onGameOver(outcome);
    if (outcome != kComputer) PublishAchievement();
    levelMusic->Play();
    waitAndOver = false;
}

void CrabMinigame::OnRestartClick() {
    // While a result is pending the loss has been counted already, and a restart would count it
    // again.
    if (!gameOn || waitAndOver || (canPlayGO && !canPlayGO->active())) return;
    if (boardGame->board->state->step > kFreeMoves) CountLoss();
    if (resetAudio) resetAudio->Play();
    ResetGame();
}

void CrabMinigame::CountLoss() {
    ++loseCount;
    // The higher limit is tested first, or 13 losses would stop at the second branch. Below 7 the
    // depth stays as set, from 7 to 12 it is 2, and from 13 on it is 1.
    if (loseCount >= kLossesForDepthOne) {
        depth = 1;
    } else if (loseCount >= kLossesForDepthTwo) {
        depth = 2;
    }
}

void CrabMinigame::AllowPlay(bool allow) {
    if (canPlayGO) canPlayGO->SetActive(allow);
}

}  // namespace Vesk::MiniGames::Crabs
