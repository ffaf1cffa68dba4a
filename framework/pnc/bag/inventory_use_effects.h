#pragma once

#include "framework/core/declarations.h"

namespace Tarnwick::PnC::Inventory {

/// Shows the selected item's picture in the scene.
class InventoryUseEffects : public Component {
public:
    static void Describe(Type<InventoryUseEffects>& type);

    Ref<Node> cutoutItemToShowWhenUse;  ///< A template with a sprite renderer on or below it.

    /// A scene passes the node at whose position it appears.
    void ShowUseItem(Vec3 position);
};

}  // namespace Tarnwick::PnC::Inventory
