/*
 * Copies cave pieces, slides them, mixes their colour into light and tests goals. Goals are judged
 * by the rays stored on them, so their answer is only as fresh as the last trace.
 */
#include "game/minigames/board/crystal_cave/model/crystal.h"

#include <algorithm>

#include "game/boardgame/model/cell_factory.h"
#include "game/minigames/board/crystal_cave/model/dragon_board.h"

namespace Vesk::MiniGames::DragonCave {

BOARD_PIECE(SourceCrystal);
BOARD_PIECE(GoalCrystal);
BOARD_PIECE(BlockCrystal);
BOARD_PIECE(ColorCrystal);
BOARD_PIECE(DirectionalCrystal);

void Crystal::Copy(Cell& cell) const {
    Cell::Copy(cell);
    auto& crystal = static_cast<Crystal&>(cell);
    crystal.color = color;
    crystal.rays = rays;
}

void SourceCrystal::Copy(Cell& cell) const {
    Crystal::Copy(cell);
    static_cast<SourceCrystal&>(cell).isAwake = isAwake;
}

bool GoalCrystal::isSolved() const {
    // The rays here leave the goal, and light goes straight through it. A goal facing left is thus
    // solved by a ray leaving to the right, which came in from the left.
    return std::ranges::any_of(rays, [this](const RayPtr& ray) {
        return ray->color == color && ray->direction == DragonBoard::ReverseDirection(direction);
    });
}

bool CrystalPawn::CanMove(Direction way, const BoardState& board) const {
    const GraphGame::Int3 next = board.GetNextPosition(way, p);
    return board.CanMove(*this, p, next) && board.IsEmpty(next);
}

// Each pass moves one square and relies on SetCell to update p. From column 2 with a piece at
// column 6, it stops at 5.
bool CrystalPawn::Move(Direction way, BoardState& board, GraphGame::CellList&) {
    while (CanMove(way, board)) board.SetCell(*this, board.GetNextPosition(way, p));
    step = board.step;
    return true;
}

LightColor ColorCrystal::GetOutColor(LightColor inColor) const {
    return DragonBoard::CombineColor(color, inColor);
}

}  // namespace Vesk::MiniGames::DragonCave
