/*
 * Lets a sheep answer a step against it by moving the same way itself, and carries its goal and
 * win flags over into copies.
 */
#include "game/boardgame/sheep/sheep.h"

#include "game/boardgame/model/cell_factory.h"

namespace Vesk::MiniGames::GraphGame {

BOARD_PIECE(Sheep);
BOARD_PIECE(SheepGoal);

void Sheep::Copy(Cell& cell) const {
    Pawn::Copy(cell);
    // A target that is no sheep gets only what `Pawn` copies.
    if (auto* sheep = dynamic_cast<Sheep*>(&cell)) {
        sheep->inPlace = inPlace;
        sheep->win = win;
    }
}

bool Sheep::BeforeStep(Cell&, Direction way, BoardState& board, CellList& deletedCells) {
    return Move(way, board, deletedCells);
}

}  // namespace Vesk::MiniGames::GraphGame
