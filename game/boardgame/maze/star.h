#pragma once

#include "game/boardgame/model/cell.h"

namespace Vesk::MiniGames::GraphGame {

/// An item that lies on a square until the boy gets there.
class Star : public Cell {
public:
    /// Named as the bag's items are.
    PLATFORM_MEMBER_ENUM(PickupObject, None, Rope, Statue);
    static constexpr int kLayer = 2;

    PickupObject pickupObject = PickupObject::None;
    bool taken = false;

    int parameter() const override { return static_cast<int>(pickupObject); }
    void setParameter(int value) override { pickupObject = static_cast<PickupObject>(value); }
    int gameLayer() const override { return kLayer; }
    bool isPickupable() const override { return true; }
    bool blocking() const override { return false; }
    CellPtr Clone() const override { return CloneAs<Star>(); }
    void Copy(Cell& cell) const override;
};

/// The maze's exit. It is open once every star is taken.
class Goal : public Cell {
public:
    bool isOpen = false;

    CellPtr Clone() const override { return CloneAs<Goal>(); }
    void Copy(Cell& cell) const override;
    bool AfterStep(BoardState& board) override;
};

}  // namespace Vesk::MiniGames::GraphGame
