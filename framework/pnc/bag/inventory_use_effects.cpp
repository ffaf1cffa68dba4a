/*
 * Puts a copy of the template at a given position with the selected item's cursor picture on it.
 * Without an inventory or a selection it does nothing.
 */
#include "framework/pnc/bag/inventory_use_effects.h"

#include "framework/pnc/bag/scene_inventory.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Inventory {

PLATFORM_TYPE(InventoryUseEffects, Component);

void InventoryUseEffects::Describe(Type<InventoryUseEffects>& type) {
    type.Field("cutoutItemToShowWhenUse", &InventoryUseEffects::cutoutItemToShowWhenUse)
        .Operation("ShowUseItem",
                   [](InventoryUseEffects& effects, Node& place) { effects.ShowUseItem(place.position()); });
}

void InventoryUseEffects::ShowUseItem(Vec3 position) {
    const auto inventory = SceneInventory();
    const InventoryItem* item = inventory ? inventory->selectedItem() : nullptr;
    if (!item) return;

    Node& copy = cutoutItemToShowWhenUse->Clone();
    copy.setPosition(position);
    // The copy may still be inactive here, hence the wider search. It is switched on last, when it
    // already has its picture.
    const Ref picture = copy.FindBelow<SpriteRenderer>(Search::IncludeInactive);
    picture->sprite = item->cursorSprite;
    copy.SetActive(true);
}

}  // namespace Tarnwick::PnC::Inventory
