/*
 * Decides whether a pawn may take one step, and takes it. `Move` goes ahead unchecked, so callers
 * ask `CanMove` first.
 */
#include "game/boardgame/model/pawn.h"

#include <algorithm>

#include "game/boardgame/model/board_state.h"
#include "game/boardgame/model/cell_factory.h"

namespace Vesk::MiniGames::GraphGame {

BOARD_PIECE(Block);
BOARD_PIECE(Frog);

bool Pawn::CanMove(Direction way, const BoardState& board) const {
    const Int3 next = board.GetNextPosition(way, p);
    const Area area = GetArea();
    if (area.empty()) return board.CanMove(*this, p, next) && board.IsEmpty(next);

    // Shaped pieces play on x/y boards only.
    return std::ranges::all_of(area, [&](Int3 offset) {
        // Its own squares must not block it: a piece covering x 2 and 3 that moves right needs 3
        // and 4, and 3 is still its own.
        const Int3 target = next + offset;
        return board.CanMove(*this, p, target) && (Contains(target, false) || board.IsEmpty(target));
    });
}

bool Pawn::Move(Direction way, BoardState& board, CellList&) {
    // Marks the piece as having acted at the board's current step.
    step = board.step;
    board.SetCell(*this, board.GetNextPosition(way, p));
    return true;
}

}  // namespace Vesk::MiniGames::GraphGame
