/*
 * Feeds the board's current state to the solver and plays the moves that come back, and polls a
 * key each frame to restart.
 */
#include "game/boardgame/controls/game_control.h"

#include "game/boardgame/ai/a_star_solver.h"
#include "game/boardgame/maze/go_pawn.h"
#include "game/boardgame/scene/game_board.h"
#include "game/boardgame/scene/level_info.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(GameControl, Component);

void GameControl::Describe(Type<GameControl>& type) {
    type.Field("gameBoard", &GameControl::gameBoard)
        .Operation("AStarSolve", &GameControl::AStarSolve)
        .Operation("SetLevel", &GameControl::SetLevel);
}

void GameControl::AStarSolve() {
    // The solver changes the state of the board it is given, so it gets a separate one. It answers
    // before `Solve` returns, while this local board still lives.
    Board board(gameBoard->board->state);
    AI::AStarSolver().Solve(board, [this](std::optional<Moves> solution) {
        if (solution) gameBoard->Play(std::move(*solution));
    });
}

void GameControl::SetLevel(LevelInfo& level) {
    gameBoard = level.gameBoard;
}

void GameControl::OnFrame() {
    if (!gameBoard || !gameBoard->board) return Log::Info("Null board");
    if (!gameBoard->board->state) return Log::Info("Null board state");
    // The restart key is read only when the state has a `GoPawn`; otherwise a warning is logged.
    if (!gameBoard->board->state->GetCell<GoPawn>()) return Log::Warning("No Cell");
    if (Input::key(Key::R).pressed) gameBoard->Restart();
}

}  // namespace Vesk::MiniGames::GraphGame
