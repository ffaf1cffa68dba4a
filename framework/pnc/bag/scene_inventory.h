#pragma once

#include "framework/core/reference_helper.h"
#include "framework/pnc/inventory/inventory.h"

namespace Tarnwick::PnC::Inventory {

/// The inventory that the bag shows. Null in a scene without a registry.
inline Ref<Inventory> SceneInventory() {
    const auto* registry = Components::ReferenceHelper::instance();
    return registry ? registry->inventory : nullptr;
}

}  // namespace Tarnwick::PnC::Inventory
