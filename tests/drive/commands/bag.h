#pragma once

#include "tests/drive/core/game_state.h"
#include "tests/drive/core/target.h"

namespace Drive {

/// Takes an item from the bag and uses it on a hotspot: by dragging its icon, or by selecting the zone and then the
/// item.
void UseItem(Driver& driver, const PnC::Inventory::InventoryItem& item, const Target& target);

}  // namespace Drive
