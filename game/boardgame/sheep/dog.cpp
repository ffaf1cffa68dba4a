/*
 * Decides whether the dog may step: the board must allow it, and each piece on the target square
 * must either be able to move on the same way, if it is pushable, or not be blocking.
 */
#include "game/boardgame/sheep/dog.h"

#include <algorithm>

#include "game/boardgame/model/board_state.h"
#include "game/boardgame/model/cell_factory.h"

namespace Vesk::MiniGames::GraphGame {

BOARD_PIECE(Dog);

bool Dog::CanMove(Direction way, const BoardState& board) const {
    const Int3 target = board.GetNextPosition(way, p);
    const auto givesWay = [&](const Cell* other) {
        return other->isPushable() ? other->CanMove(way, board) : !other->blocking();
    };
    return board.CanMove(*this, p, target) && std::ranges::all_of(board.GetCells(target), givesWay);
}

}  // namespace Vesk::MiniGames::GraphGame
