/*
 * Gives gears the squares they cover and the points where they mesh, and carries their rotation
 * into clones.
 */
#include "game/boardgame/pieces/gear.h"

#include "game/boardgame/model/cell_factory.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

// An `Area` is a span and owns nothing, so these arrays need static lifetime.
constexpr Int3 kOwnSquare[]{Int3::zero};
constexpr Int3 kLargeArea[]{{-1, -1, 0}, {0, -1, 0}, {1, -1, 0}, {-1, 0, 0}, {0, 0, 0},
                            {1, 0, 0},   {-1, 1, 0}, {0, 1, 0},  {1, 1, 0}};
// These lie inside the gear's own area: at (4,4,0) it meshes at (3,4,0), (5,4,0), (4,5,0) and
// (4,3,0).
constexpr Int3 kLargeMeshPoints[]{Int3::left, Int3::right, Int3::up, Int3::down};

}  // namespace

BOARD_PIECE(Gear);
BOARD_PIECE(GearSource);
BOARD_PIECE(GearTarget);
BOARD_PIECE(LargeGear);
BOARD_PIECE(ClockBlock);

Cell::Area Gear::GetArea() const {
    // Not being empty, this sends a movable gear through the shaped branch of `Pawn::CanMove`,
    // which is for x/y boards.
    return kOwnSquare;
}

Cell::Area Gear::GetActiveArea() const {
    return kOwnSquare;
}

void Gear::Copy(Cell& cell) const {
    Pawn::Copy(cell);
    if (auto* gear = dynamic_cast<Gear*>(&cell)) gear->setRotation(rotation());
}

Cell::Area LargeGear::GetArea() const {
    return kLargeArea;
}

Cell::Area LargeGear::GetActiveArea() const {
    return kLargeMeshPoints;
}

}  // namespace Vesk::MiniGames::GraphGame
