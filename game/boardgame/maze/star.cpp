/*
 * Carries the taken and open flags over when pieces are copied, and keeps the goal's flag in line
 * with the stars.
 */
#include "game/boardgame/maze/star.h"

#include <algorithm>
#include <utility>

#include "game/boardgame/model/board_state.h"
#include "game/boardgame/model/cell_factory.h"

namespace Vesk::MiniGames::GraphGame {

BOARD_PIECE(Star);
BOARD_PIECE(Goal);

void Star::Copy(Cell& cell) const {
    Cell::Copy(cell);
    if (auto* star = dynamic_cast<Star*>(&cell)) star->taken = taken;
}

void Goal::Copy(Cell& cell) const {
    Cell::Copy(cell);
    if (auto* goal = dynamic_cast<Goal*>(&cell)) goal->isOpen = isOpen;
}

bool Goal::AfterStep(BoardState& board) {
    const bool open = std::ranges::all_of(board.GetCells<Star>(), &Star::taken);
    // True just when the flag changes. With no stars all_of is true, so the goal opens.
    return std::exchange(isOpen, open) != open;
}

}  // namespace Vesk::MiniGames::GraphGame
