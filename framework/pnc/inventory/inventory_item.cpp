/*
 * Keeps the state of one item as two flags, taken and dropped, and passes requests to pick up,
 * drop or select it on to its inventory. The inventory then calls back to set the flags and raises
 * the events, so setting them directly changes the item unannounced.
 */
#include "framework/pnc/inventory/inventory_item.h"

#include <charconv>

#include "framework/pnc/inventory/inventory.h"
#include "platform/core/application.h"
#include "platform/render/sprite.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Inventory {

PLATFORM_TYPE(InventoryItem, Component);

void InventoryItem::Describe(Type<InventoryItem>& type) {
    type.Field("inventorySprite", &InventoryItem::inventorySprite)
        .Field("owner", &InventoryItem::owner)
        .Field("cursorSprite", &InventoryItem::cursorSprite)
        .Field("startTaken", &InventoryItem::startTaken)
        .Field("implicitItem", &InventoryItem::implicitItem)
        .Field("thought", &InventoryItem::thought)
        .ShortForm("inventorySprite")
        .Operation("Pickup", &InventoryItem::Pickup)
        .Operation("Drop", &InventoryItem::Drop)
        .Operation("Select", &InventoryItem::Select)
        .Operation("Deselect", &InventoryItem::Deselect);
}

void InventoryItem::OnCreate() {
    // Must come before the number is read, which then falls back to the digits of the bag's
    // picture.
    if (!cursorSprite) cursorSprite = inventorySprite;
    itemNumber = cursorNumber().value_or(0);
}

// A sprite named "key_12b3" gives 12: reading stops at the first character that is no digit. A
// number too large for an int gives 0.
std::optional<int> InventoryItem::cursorNumber() const {
    if (!cursorSprite) return std::nullopt;
    const std::string_view name = cursorSprite->name();
    const auto start = name.find_first_of("0123456789");
    if (start == std::string_view::npos) return std::nullopt;
    int number = 0;
    std::from_chars(name.data() + start, name.data() + name.size(), number);
    return number;
}

void InventoryItem::OnFirstFrame() {
    if (startTaken) SetTaken();
}

// Compares names, so items that share a name count as selected together.
bool InventoryItem::selected() const {
    const InventoryItem* chosen = inventory->selectedItem();
    return chosen && chosen->name() == name();
}

void InventoryItem::Pickup() {
    if (Application::current().isPlaying) inventory->PickupObject(this);
}

void InventoryItem::Drop() {
    if (Application::current().isPlaying) inventory->DropObject(this);
}

void InventoryItem::Select() {
    inventory->setSelectedItem(this);
}

void InventoryItem::Deselect() {
    if (selected()) inventory->RemoveSelectedItem();
}

void InventoryItem::SetState(bool isTaken, bool isDropped) {
    taken_ = isTaken;
    dropped_ = isDropped;
}

}  // namespace Tarnwick::PnC::Inventory
