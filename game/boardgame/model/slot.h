#pragma once

#include "game/boardgame/model/int3.h"

namespace Vesk::MiniGames::GraphGame {

/// A square, on layer 0.
struct Slot {
    Int3 pos;
};

/// A way between two squares of an x/z board, in both directions.
struct SlotConnector {
    PLATFORM_MEMBER_ENUM(ConnectorType, All, Pawn, Monster);

    ConnectorType connectorType = ConnectorType::All;
    Slot slotA;
    Slot slotB;

    /// Whether it joins the two squares, and admits this kind of piece.
    bool CanMove(const Cell& cell, Int3 p, Int3 nextPosition) const;
};

}  // namespace Vesk::MiniGames::GraphGame
