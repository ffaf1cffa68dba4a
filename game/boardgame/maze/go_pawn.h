#pragma once

#include "game/boardgame/model/pawn.h"

namespace Vesk::MiniGames::GraphGame {

/// The boy of the maze, who picks up what lies on the square he enters. A kind whose `CanMove` lets it into an
/// occupied square pushes what stands there.
class GoPawn : public Pawn {
public:
    bool isPushing = false;  ///< in its last move

    bool isTarget() const override { return true; }
    /// From star to nearest star, taken or not, and on to the exit.
    int GetMinStepsToGoal(const BoardState& board) const override;
    CellPtr Clone() const override { return CloneAs<GoPawn>(); }
    void Copy(Cell& cell) const override;
    bool CanMove(Direction way, const BoardState& board) const override;
    bool Move(Direction way, BoardState& board, CellList& deletedCells) override;

private:
    void TakeStars(Int3 square, BoardState& board) const;
    bool Push(Direction way, Int3 square, BoardState& board, CellList& deletedCells);
};

}  // namespace Vesk::MiniGames::GraphGame
