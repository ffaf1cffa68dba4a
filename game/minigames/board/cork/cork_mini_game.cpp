#include "game/minigames/board/cork/cork_mini_game.h"

#include "framework/presentation/clips/clip_ref.h"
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
    tutorialClip->Show();
    co_await tutorialClip->PlaySeqDo("Default");
    tutorialClip->Hide();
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
