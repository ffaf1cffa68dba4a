#pragma once

#include "game/boardgame/model/cell.h"

namespace Vesk::MiniGames::GraphGame {

/// A shadow that lures the monster while it shows. When the monster reaches it, another shadow shows instead.
class OldBlack : public Cell {
public:
    /// Its direction carries this, so a scene can set it.
    bool isShowing() const { return direction == Direction::Up; }
    void setIsShowing(bool showing) { direction = showing ? Direction::Up : Direction::Down; }

    int gameLayer() const override { return 1; }
    bool isTarget() const override { return isShowing(); }
    bool hashDirection() const override { return true; }
    bool blocking() const override { return false; }
    CellPtr Clone() const override { return CloneAs<OldBlack>(); }
    bool BeforeStep(Cell& cell, Direction way, BoardState& board, CellList& deletedCells) override;

private:
    /// Its partner if that is free, else the nearest that is; null when none is.
    OldBlack* NextShadow(const BoardState& board) const;
};

}  // namespace Vesk::MiniGames::GraphGame
