#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"

/// Gives interaction items their pad zones, so that nobody has to draw them.
namespace Tarnwick::PnC::Area::ZoneTools {

/// Runs `SetActionZone` for every pad interaction that has hotspots, none of them ground, and no zone.
void DeriveMissingZones();

/// Makes and places the item's zone, and gives an item without commands or movement rules the usual ones. An item that
/// has exactly one zone keeps it, unless `overrideAz` is set. Items with the same hotspots share a zone.
void SetActionZone(Interactions::InteractionItem& item, bool overrideAz = false);
void ResetActionZone(Interactions::InteractionItem& item);
/// Makes and places a trigger zone, unless the item has one.
void SetTriggerZone(Interactions::InteractionItem& item);

/// The item itself is among them.
std::vector<Interactions::InteractionItem*> GetAllInteractionItemsWithSameHotspots(Interactions::InteractionItem& item);
/// A root copy of the scene's first zone. Throws `std::invalid_argument` when there is none.
Node& CreateActionZone(const std::string& actionZoneName);
/// The item's path, input events and movement rules, as rich text.
std::string ToString(const Interactions::InteractionItem& item);

}  // namespace Tarnwick::PnC::Area::ZoneTools
