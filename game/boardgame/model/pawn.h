#pragma once

#include "game/boardgame/model/cell.h"

namespace Vesk::MiniGames::GraphGame {

/// The common movable piece: one step at a time, onto a free square.
class Pawn : public Cell {
public:
    int gameLayer() const override { return 1; }
    bool playerControlled() const override { return true; }
    int GetMinStepsToGoal(const BoardState&) const override { return 1; }
    CellPtr Clone() const override { return CloneAs<Pawn>(); }
    bool CanMove(Direction way, const BoardState& board) const override;
    /// Does not ask `CanMove`.
    bool Move(Direction way, BoardState& board, CellList& deletedCells) override;
};

/// A wall. It never changes, so every state, on every thread, shares the one object.
class Block : public Cell, public std::enable_shared_from_this<Block> {
public:
    int gameLayer() const override { return 1; }
    CellPtr Clone() const override { return std::const_pointer_cast<Block>(shared_from_this()); }
    void Step(BoardState&) override {}
};

/// A piece that only sits there.
class Frog : public Cell {
public:
    int gameLayer() const override { return 1; }
    CellPtr Clone() const override { return CloneAs<Frog>(); }
};

}  // namespace Vesk::MiniGames::GraphGame
