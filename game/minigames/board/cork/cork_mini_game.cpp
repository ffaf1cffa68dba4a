/*
 * Runs a cork board match with a lesson at the start and a delayed report at the end. StartGame
 * opens the lesson, WaitAndPlay looks whether the board is over, and Report then waits three
 * seconds before it sends the winner and calls Clear. The handle of the report is kept so that
 * closing the game can stop it.
 */
#include "game/minigames/board/cork/cork_mini_game.h"

#include "framework/presentation/clips/clip_ref.h"
#include "framework/presentation/clips/lesson.h"
#include "game/boardgame/model/board_state.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Cork {

namespace {
constexpr float kResultSeconds = 3;
}

PLATFORM_TYPE(CorkMiniGame, CorkBoardMinigame);

void CorkMiniGame::Describe(Type<CorkMiniGame>& type) {
    type.Field("tutorialClip", &CorkMiniGame::tutorialClip).Operation("ShowTutorial", &CorkMiniGame::ShowTutorial);
}

void CorkMiniGame::StartGame() {
    CorkBoardMinigame::StartGame();
    ShowTutorial();
}

void CorkMiniGame::CloseGame() {
    report.Stop();  // or it would end the next visit
    CorkBoardMinigame::CloseGame();
}

Routine CorkMiniGame::Tutorial() {
    if (std::exchange(tutorialPlaying, true)) co_return;
    Log::Info("Click Tutorial");
    // The crab slides again and again, until the first crab is moved or the card is tapped.
    const GraphGame::BoardState& state = *boardGame->board->state;
    // Copied, because `moved` is asked on later frames, when a restart may have put another state
    // in place. A new game id then ends the lesson just as a new step does.
    const int game = state.gameId;
    const int step = state.step;
    const auto moved = [this, game, step] {
        const GraphGame::BoardState* current = boardGame && boardGame->board ? boardGame->board->state.get() : nullptr;
        return !gameOn || !current || current->gameId != game || current->step != step;
    };
    co_await Tarnwick::ClipRefs::PlayLesson(tutorialClip, "Default", "Default", "", moved);
    tutorialPlaying = false;
}

void CorkMiniGame::WaitAndPlay() {
    if (!boardGame->board->state->over) return;
    Log::Info("Crab game over {}", winner());
    report = Start(Report(winner()));
}

Routine CorkMiniGame::Report(int outcome) {
    co_await Seconds(kResultSeconds);
    onGameOver(outcome);
    Clear();
}

}  // namespace Vesk::MiniGames::Cork
