#pragma once

#include "game/boardgame/model/pawn.h"

namespace Vesk::MiniGames::GraphGame {

/// A gear of one square, which the player slides about.
class Gear : public Pawn {
public:
    /// 0 while still, else 1 or -1.
    virtual int rotation() const { return rotation_; }
    virtual void setRotation(int value) { rotation_ = value; }

    Area GetArea() const override;
    /// Where it meshes.
    Area GetActiveArea() const override;
    CellPtr Clone() const override { return CloneAs<Gear>(); }
    void Copy(Cell& cell) const override;

private:
    int rotation_ = 0;
};

/// The fixed gear that drives the others.
class GearSource : public Gear {
public:
    bool playerControlled() const override { return false; }
    bool CanMove(Direction, const BoardState&) const override { return false; }
    CellPtr Clone() const override { return CloneAs<GearSource>(); }
};

/// A fixed gear that is to be driven.
class GearTarget : public Gear {
public:
    bool playerControlled() const override { return false; }
    bool CanMove(Direction, const BoardState&) const override { return false; }
    CellPtr Clone() const override { return CloneAs<GearTarget>(); }
};

/// Three squares by three; it meshes at the middle of each side.
class LargeGear : public Gear {
public:
    Area GetArea() const override;
    Area GetActiveArea() const override;
    CellPtr Clone() const override { return CloneAs<LargeGear>(); }
};

/// A square that no gear can enter.
class ClockBlock : public Cell {
public:
    int gameLayer() const override { return 1; }
    bool CanMove(Direction, const BoardState&) const override { return false; }
    CellPtr Clone() const override { return CloneAs<ClockBlock>(); }
};

}  // namespace Vesk::MiniGames::GraphGame
