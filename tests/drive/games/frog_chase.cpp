#include "game/boardgame/scene/game_board.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/registry.h"
#include "tests/drive/games/boards.h"
#include "tests/game/board/frog_solver.h"

namespace Drive {
namespace {

/// Plays a catch that the frog cannot escape, and fails when there is none of that length.
void CatchFrog(Driver& driver, Words& words) {
    const int mostMoves = words.Integer();
    Vesk::MiniGames::GateFrog::FrogSolver solver;
    for (bool caught = false; !caught;) {
        Boards::GameBoard& board = Boards::WaitForTurn(driver);
        const auto move = solver.FirstMove(board.board->state, mostMoves);
        if (!move) throw Failure("the frog can hold out for more than {} moves", mostMoves);
        const auto trial = board.board->Clone();
        trial->DoAction(*move);
        caught = trial->state->over;
        Boards::Play(driver, board, *move);
    }
}

DRIVE_COMMAND("catch-frog MOST_MOVES", CatchFrog);

}  // namespace

}  // namespace Drive
