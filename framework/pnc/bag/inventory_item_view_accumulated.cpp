/*
 * Keeps the badge of a counted icon in step with its item. Add subscribes to the item's value, and
 * each change then rewrites the number and, while any are left, replays the pop.
 */
#include "framework/pnc/bag/inventory_item_view_accumulated.h"

#include "framework/pnc/inventory/inventory_item_accumulative.h"
#include "platform/scene/type.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/label.h"

namespace Tarnwick::PnC::Inventory {

PLATFORM_TYPE(InventoryItemViewAccumulated, InventoryItemView);

void InventoryItemViewAccumulated::Describe(Type<InventoryItemViewAccumulated>& type) {
    type.Field("numberGO", &InventoryItemViewAccumulated::numberGO).Field("text", &InventoryItemViewAccumulated::text);
}

Ref<InventoryItemAccumulative> InventoryItemViewAccumulated::accItem() const {
    return dynamic_cast<InventoryItemAccumulative*>(item());
}

void InventoryItemViewAccumulated::RefreshImage() {
    InventoryItemView::RefreshImage();
    // Without a counted item the number and the badge stay as they are.
    if (!accItem()) return;
    const int count = accItem()->value();
    text->text = std::to_string(count);
    numberGO->SetActive(count > 1);
}

void InventoryItemViewAccumulated::Add(InventoryItem& newItem) {
    // The base goes first, since accItem() below reads the item it takes on.
    InventoryItemView::Add(newItem);
    accItem()->onValueChange.AddOnce(this, &InventoryItemViewAccumulated::ValueChange);
}

void InventoryItemViewAccumulated::ValueChange() {
    RefreshImage();
    if (accItem()->value() > 0) popTween->Restart();
}

}  // namespace Tarnwick::PnC::Inventory
