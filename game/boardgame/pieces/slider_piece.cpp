/*
 * Defines the shapes of the sliding blocks as offsets from their position, which `Pawn::CanMove`
 * and `Contains` read through `GetArea`.
 */
#include "game/boardgame/pieces/slider_piece.h"

#include "game/boardgame/model/cell_factory.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

constexpr Int3 kSquareArea[]{{0, 0, 0}, {0, -1, 0}, {1, 0, 0}, {1, -1, 0}};
// The name tells which corner of the two by two box is left open: at (2,3,0) this covers (2,3,0),
// (2,2,0) and (3,2,0), and (3,3,0) stays free.
constexpr Int3 kAreaUpRight[]{{0, 0, 0}, {0, -1, 0}, {1, -1, 0}};
constexpr Int3 kAreaDownRight[]{{0, 0, 0}, {1, 0, 0}, {0, -1, 0}};
constexpr Int3 kAreaDownLeft[]{{0, 0, 0}, {1, 0, 0}, {1, -1, 0}};
constexpr Int3 kAreaUpLeft[]{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};

}  // namespace

BOARD_PIECE(SliderPiece);
BOARD_PIECE(LargeSlidingPiece);
BOARD_PIECE(LSlidingPiece);

Cell::Area LargeSlidingPiece::GetArea() const {
    return kSquareArea;
}

Cell::Area LSlidingPiece::GetArea() const {
    switch (direction) {
        case Direction::DownRight: return kAreaDownRight;
        case Direction::DownLeft: return kAreaDownLeft;
        case Direction::UpLeft: return kAreaUpLeft;
        // Directions without a shape of their own, such as the default `Up`, land here too.
        default: return kAreaUpRight;
    }
}

}  // namespace Vesk::MiniGames::GraphGame
