/*
 * Holds the movement rules of the children and the frog. Each Move first asks its own CanMove and
 * returns false with nothing changed if the way is barred; otherwise it changes the board, stamps
 * the piece with the board's step and returns true.
 */
#include "game/minigames/board/gate_frog/frog_pieces.h"

#include "game/boardgame/model/board_state.h"
#include "game/boardgame/model/cell_factory.h"
#include "game/minigames/board/gate_frog/frog_board.h"

namespace Vesk::MiniGames::GateFrog {

using GraphGame::Int3;

BOARD_PIECE(FrogGirl);
BOARD_PIECE(FrogBoy);
BOARD_PIECE(FrogFrog);

bool KidPiece::CanMove(Direction way, const BoardState& board) const {
    // The neighbouring square can lie off the board, so InBoard is asked before the cell there is
    // looked up.
    const Int3 next = board.GetNextPosition(way, p);
    if (!board.InBoard(next)) return false;
    const Cell* there = board.GetCell(next);
    // The frog's square stays open to a child even if the frog counts as blocking, since stepping
    // there is the catch.
    return !there || !there->blocking() || dynamic_cast<const FrogFrog*>(there);
}

bool KidPiece::Move(Direction way, BoardState& board, CellList&) {
    if (!CanMove(way, board)) return false;
    const Int3 next = board.GetNextPosition(way, p);
    step = board.step;
    if (dynamic_cast<const FrogFrog*>(board.GetCell(next))) {
        FrogBoard::Catch(board);
    } else {
        board.SetCell(*this, next);
    }
    return true;
}

// Both halves of the jump must be free. From (2, 1) to the right, (3, 1) and then (4, 1) must be
// on the board and empty, so a piece in between bars the jump as much as one on the landing
// square.
bool FrogFrog::CanMove(Direction way, const BoardState& board) const {
    const auto isFree = [&](Int3 from, Int3 to) {
        return board.CanMove(*this, from, to) && board.InBoard(to) && board.IsEmpty(to);
    };
    const Int3 between = board.GetNextPosition(way, p);
    return isFree(p, between) && isFree(between, board.GetNextPosition(way, between));
}

bool FrogFrog::Move(Direction way, BoardState& board, CellList&) {
    if (!CanMove(way, board)) return false;
    board.SetCell(*this, board.GetNextPosition(way, board.GetNextPosition(way, p)));
    step = board.step;
    return true;
}

}  // namespace Vesk::MiniGames::GateFrog
