#pragma once

#include "game/boardgame/model/cell.h"

namespace Vesk::MiniGames::GraphGame {

/// Slides in a straight line until something stops it.
class Crab : public Cell {
public:
    bool winElement = false;  ///< It is part of the winning line.

    int gameLayer() const override { return 1; }
    bool playerControlled() const override { return true; }
    int GetMinStepsToGoal(const BoardState&) const override { return 1; }
    CellPtr Clone() const override { return CloneAs<Crab>(); }
    void Copy(Cell& cell) const override;
    bool CanMove(Direction way, const BoardState& board) const override;
    /// True even when it cannot leave its square.
    bool Move(Direction way, BoardState& board, CellList& deletedCells) override;
};

class BlackCrab : public Crab {
public:
    CellPtr Clone() const override { return CloneAs<BlackCrab>(); }
};

class WhiteCrab : public Crab {
public:
    CellPtr Clone() const override { return CloneAs<WhiteCrab>(); }
};

class MiniCrab : public Crab {
public:
    CellPtr Clone() const override { return CloneAs<MiniCrab>(); }
};

}  // namespace Vesk::MiniGames::GraphGame
