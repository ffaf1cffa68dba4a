/*
 * Narrows the pawn's move to diagonals, leaving the test for a free, reachable square to
 * `Pawn::CanMove`. `Move` is inherited and does not check the direction itself.
 */
#include "game/boardgame/pieces/fox_and_goose.h"

#include "game/boardgame/model/cell_factory.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

bool IsUpDiagonal(Cell::Direction way) {
    return way == Cell::Direction::UpLeft || way == Cell::Direction::UpRight;
}

bool IsDownDiagonal(Cell::Direction way) {
    return way == Cell::Direction::DownLeft || way == Cell::Direction::DownRight;
}

}  // namespace

BOARD_PIECE(Fox);
BOARD_PIECE(Goose);

bool Fox::CanMove(Direction way, const BoardState& board) const {
    return (IsUpDiagonal(way) || IsDownDiagonal(way)) && Pawn::CanMove(way, board);
}

bool Goose::CanMove(Direction way, const BoardState& board) const {
    // Player 1 may go `UpLeft` or `UpRight`; with `playerIndex` 0 or 2 the same goose may go just
    // `DownLeft` or `DownRight`.
    const bool forwards = playerIndex == 1 ? IsUpDiagonal(way) : IsDownDiagonal(way);
    return forwards && Pawn::CanMove(way, board);
}

}  // namespace Vesk::MiniGames::GraphGame
