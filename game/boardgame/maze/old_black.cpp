/*
 * Passes the lure from a showing shadow to another one when BeforeStep is called on it. The choice
 * falls on its partner first, then on the nearest free shadow; if none is free, no successor is
 * lit.
 */
#include "game/boardgame/maze/old_black.h"

#include <algorithm>

#include "game/boardgame/model/board_state.h"
#include "game/boardgame/model/cell_factory.h"

namespace Vesk::MiniGames::GraphGame {

BOARD_PIECE(OldBlack);

bool OldBlack::BeforeStep(Cell&, Direction, BoardState& board, CellList&) {
    if (!isShowing()) return false;
    setIsShowing(false);
    if (OldBlack* next = NextShadow(board)) next->setIsShowing(true);
    return true;
}

OldBlack* OldBlack::NextShadow(const BoardState& board) const {
    OldBlack* nearest = nullptr;
    for (OldBlack* other : board.GetCells<OldBlack>()) {
        if (other == this || std::ranges::any_of(board.GetCells(other->p), &Cell::blocking)) continue;
        if (other->id == connectedCellId) return other;
        // The comparison is strict, so of two equally near the earlier listed stays.
        if (!nearest || Int3::Line(p, other->p) < Int3::Line(p, nearest->p)) nearest = other;
    }
    return nearest;
}

}  // namespace Vesk::MiniGames::GraphGame
