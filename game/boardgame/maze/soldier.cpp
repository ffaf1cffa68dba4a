/*
 * Walks the soldier one square ahead if that is open and empty, else spends the turn on turning
 * round, after marking any pawn there dead.
 */
#include "game/boardgame/maze/soldier.h"

#include "game/boardgame/model/board.h"
#include "game/boardgame/model/cell_factory.h"
#include "game/boardgame/model/pawn.h"

namespace Vesk::MiniGames::GraphGame {

BOARD_PIECE(Soldier);

void Soldier::Step(BoardState& board) {
    const Int3 ahead = board.GetNextPosition(direction, p);
    step = board.step;
    if (board.CanMove(*this, p, ahead)) {
        if (board.IsEmpty(ahead)) return board.SetCell(*this, ahead);
        for (Cell* other : board.GetCells(ahead)) {
            if (!dynamic_cast<Pawn*>(other)) continue;
            other->state = State::Dead;
            other->step = board.step;
        }
    }
    // ReverseDirection throws for None, so a soldier without a direction sets off downwards.
    direction = direction == Direction::None ? Direction::Down : Board::ReverseDirection(direction);
}

}  // namespace Vesk::MiniGames::GraphGame
