/*
 * Tests whether a connector lets a piece go from one square to another.
 */
#include "game/boardgame/model/slot.h"

#include "game/boardgame/maze/monster.h"
#include "game/boardgame/model/pawn.h"

namespace Vesk::MiniGames::GraphGame {

bool SlotConnector::CanMove(const Cell& cell, Int3 p, Int3 nextPosition) const {
    // Slots lie on layer 0, so y is cleared to let pieces of any layer match.
    const Int3 from(p.x, 0, p.z);
    const Int3 to(nextPosition.x, 0, nextPosition.z);
    const bool joins = (slotA.pos == from && slotB.pos == to) || (slotA.pos == to && slotB.pos == from);
    if (!joins) return false;

    switch (connectorType) {
        case ConnectorType::All: return true;
        // Derived kinds pass too: a `Goose` counts as a `Pawn`, but a `Crab` does not.
        case ConnectorType::Pawn: return dynamic_cast<const Pawn*>(&cell) != nullptr;
        case ConnectorType::Monster: return dynamic_cast<const Monster*>(&cell) != nullptr;
    }
    return false;
}

}  // namespace Vesk::MiniGames::GraphGame
