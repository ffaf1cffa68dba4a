#pragma once

#include "game/boardgame/model/pawn.h"

namespace Vesk::MiniGames::GraphGame {

/// Moves only when it is pushed, and only onto an empty square: it never pushes another.
class Sheep : public Pawn {
public:
    bool inPlace = false;  ///< on a goal; the rules set it
    bool win = false;

    bool isPushable() const override { return true; }
    bool playerControlled() const override { return false; }
    CellPtr Clone() const override { return CloneAs<Sheep>(); }
    void Copy(Cell& cell) const override;
    bool BeforeStep(Cell& cell, Direction way, BoardState& board, CellList& deletedCells) override;
};

/// Where a sheep should stand. It lies a layer below them, so it is in nobody's way.
class SheepGoal : public Cell {
public:
    CellPtr Clone() const override { return CloneAs<SheepGoal>(); }
};

}  // namespace Vesk::MiniGames::GraphGame
