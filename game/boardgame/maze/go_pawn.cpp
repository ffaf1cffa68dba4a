/*
 * Holds the maze rules for the piece that collects stars on its way to the goal. Move asks CanMove
 * first, then either walks into an empty square and takes its stars, or leaves an occupied one to
 * Push. Each accepted move stamps the piece with the board's step.
 */
#include "game/boardgame/maze/go_pawn.h"

#include <algorithm>

#include "game/boardgame/maze/star.h"
#include "game/boardgame/model/board_state.h"
#include "game/boardgame/model/cell_factory.h"

namespace Vesk::MiniGames::GraphGame {

BOARD_PIECE(GoPawn);

int GoPawn::GetMinStepsToGoal(const BoardState& board) const {
    const Pawn* first = board.GetCell<Pawn>();
    Int3 place = first ? first->p : p;
    int steps = 0;
    // Goes greedily to the nearest star left, and of equals to the first in the list, without
    // regard to what stands between. If Int3::Line gives 2 to the nearest star, 3 from there to
    // the other and 4 on to the goal, the answer is 9.
    for (std::vector<Star*> stars = board.GetCells<Star>(); !stars.empty();) {
        const auto nearest =
            std::ranges::min_element(stars, {}, [place](const Star* star) { return Int3::Line(place, star->p); });
        steps += Int3::Line(place, (*nearest)->p);
        place = (*nearest)->p;
        stars.erase(nearest);
    }
    const Goal* goal = board.GetCell<Goal>();
    return goal ? steps + Int3::Line(place, goal->p) : steps;
}

void GoPawn::Copy(Cell& cell) const {
    Pawn::Copy(cell);
    if (auto* pawn = dynamic_cast<GoPawn*>(&cell)) pawn->isPushing = isPushing;
}

bool GoPawn::CanMove(Direction way, const BoardState& board) const {
    return Pawn::CanMove(way, board) &&
           std::ranges::none_of(board.GetCells(board.GetNextPosition(way, p)), &Cell::blocking);
}

bool GoPawn::Move(Direction way, BoardState& board, CellList& deletedCells) {
    if (!CanMove(way, board)) return false;
    const Int3 target = board.GetNextPosition(way, p);
    step = board.step;
    isPushing = false;
    if (!board.IsEmpty(target)) return Push(way, target, board, deletedCells);

    if (!ignoreDirection()) direction = way;
    TakeStars(target, board);
    board.SetCell(*this, target);
    return true;
}

void GoPawn::TakeStars(Int3 square, BoardState& board) const {
    // Stars lie in a layer of their own, so the square's y is swapped for that layer. A star found
    // is only marked as taken and stays on the board.
    for (Cell* cell : board.GetCells(Int3(square.x, Star::kLayer, square.z))) {
        if (auto* star = dynamic_cast<Star*>(cell); star && star->isPickupable()) {
            star->taken = true;
            star->step = board.step;
        }
    }
}

bool GoPawn::Push(Direction way, Int3 square, BoardState& board, CellList& deletedCells) {
    bool moved = false;
    for (Cell* other : board.GetCells(square)) {
        Log::Info("Other cell");
        if (other->blocking() && !other->isPushable()) continue;
        direction = way;
        isPushing = other->isPushable();
        other->BeforeStep(*this, way, board, deletedCells);
        board.SetCell(*this, square);
        moved = true;
    }
    return moved;
}

}  // namespace Vesk::MiniGames::GraphGame
