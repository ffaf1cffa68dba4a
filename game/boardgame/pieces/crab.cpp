/*
 * Moves crabs by repeating the one-step test until it fails, so a whole slide counts as one move.
 */
#include "game/boardgame/pieces/crab.h"

#include "game/boardgame/model/board_state.h"
#include "game/boardgame/model/cell_factory.h"

namespace Vesk::MiniGames::GraphGame {

BOARD_PIECE(BlackCrab);
BOARD_PIECE(WhiteCrab);
BOARD_PIECE(MiniCrab);

void Crab::Copy(Cell& cell) const {
    Cell::Copy(cell);
    // A target of another kind gets just the common fields.
    if (auto* crab = dynamic_cast<Crab*>(&cell)) crab->winElement = winElement;
}

bool Crab::CanMove(Direction way, const BoardState& board) const {
    const Int3 next = board.GetNextPosition(way, p);
    return board.CanMove(*this, p, next) && board.IsEmpty(next);
}

// Each pass starts from the new `p`: with two free squares ahead, the third test fails and the
// crab stays on the second.
bool Crab::Move(Direction way, BoardState& board, CellList&) {
    while (Crab::CanMove(way, board)) board.SetCell(*this, board.GetNextPosition(way, p));
    step = board.step;
    return true;
}

}  // namespace Vesk::MiniGames::GraphGame
