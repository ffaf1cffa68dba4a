/*
 * Ties a board game to the course of a minigame. Starting restarts the board and opens the first
 * turn, and after that each onTurnOver leads to WaitAndPlay. Results and moves that are due are
 * marked by flags, which OnFrame carries out, the winner first.
 */
#include "game/minigames/board/cork/cork_board_minigame.h"

#include "game/boardgame/ai/monte_carlo_move_maker.h"
#include "game/boardgame/ai/random_move_maker.h"
#include "game/boardgame/model/board_state.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Cork {

using namespace GraphGame;

PLATFORM_TYPE(CorkBoardMinigame, Tarnwick::Components::MiniGame);

void CorkBoardMinigame::Describe(Type<CorkBoardMinigame>& type) {
    type.Field("boardGame", &CorkBoardMinigame::boardGame)
        .Field("winAudio", &CorkBoardMinigame::winAudio)
        .Field("loseAudio", &CorkBoardMinigame::loseAudio)
        .Field("winLose", &CorkBoardMinigame::winLose)
        .Field("playOnStart", &CorkBoardMinigame::playOnStart)
        .Operation("OnRestarClick", &CorkBoardMinigame::OnRestarClick);
}

int CorkBoardMinigame::winner() const {
    // Needs a board that already exists, as nothing is checked on the way.
    return boardGame->board->state->winner;
}

void CorkBoardMinigame::OnFirstFrame() {
    MiniGame::OnFirstFrame();
    if (winLose) winLose->Play("None");
    if (playOnStart) StartGame();
}

void CorkBoardMinigame::StartGame() {
    // A second start during play would restart the board under the player.
    if (gameOn) return;
    Log::Info("Start game click");
    MiniGame::StartGame();
    Init();
    boardGame->onTurnOver.AddOnce(this, &CorkBoardMinigame::OnTurnOver);
    // No turn has ended yet to raise the event, so the first is set going by hand. It reads the
    // board's state, and therefore comes after Init.
    OnTurnOver();
}

void CorkBoardMinigame::Init() {
    if (winLose) winLose->Play("None");
    boardGame->Restart();
}

void CorkBoardMinigame::CloseGame() {
    MiniGame::CloseGame();
    // From here on, turns of the board no longer set off play.
    boardGame->onTurnOver.Remove(this, &CorkBoardMinigame::OnTurnOver);
}

std::shared_ptr<AI::IMoveMaker> CorkBoardMinigame::CreateMoveMaker(int player) {
    return std::make_shared<AI::MonteCarlo::MonteCarloMoveMaker>(player);
}

void CorkBoardMinigame::OnTurnOver() {
    Log::Info("On Turn Over {}", boardGame->board->state->step);
    WaitAndPlay();
}

void CorkBoardMinigame::OnFrame() {
    // Each flag is cleared before its work is done, so a request is handled once, and one that is
    // raised again during that work is not lost.
    if (std::exchange(sendWinner, false)) onGameOver(winner());
    if (std::exchange(doPending, false)) PlayPendingMove();
}

void CorkBoardMinigame::PlayPendingMove() {
    // A cellId of 0 means that there is no move. A random one is then asked for, and if that is 0
    // too, the board is left alone.
    if (pendingMove.cellId != 0) return boardGame->DoAction(pendingMove);
    // This move maker answers inside the call.
    AI::RandomMoveMaker().GetMove(*boardGame->board, [this](BoardAction move) {
        if (move.cellId != 0) boardGame->DoAction(move);
    });
}

}  // namespace Vesk::MiniGames::Cork
