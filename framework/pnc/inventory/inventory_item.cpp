#include "framework/pnc/inventory/inventory_item.h"

#include <charconv>

#include "framework/pnc/inventory/inventory.h"
#include "platform/core/application.h"
#include "platform/render/sprite.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Inventory {
namespace {

int FirstNumberIn(std::string_view text) {
    int number = 0;
    const auto start = text.find_first_of("0123456789");
    if (start != std::string_view::npos) std::from_chars(text.data() + start, text.data() + text.size(), number);
    return number;
}

}  // namespace

PLATFORM_TYPE(InventoryItem, Component);

void InventoryItem::Describe(Type<InventoryItem>& type) {
    type.Field("inventorySprite", &InventoryItem::inventorySprite)
        .Field("owner", &InventoryItem::owner)
        .Field("cursorSprite", &InventoryItem::cursorSprite)
        .Field("startTaken", &InventoryItem::startTaken)
        .Field("implicitItem", &InventoryItem::implicitItem)
        .ShortForm("inventorySprite")
        .Operation("Pickup", &InventoryItem::Pickup)
        .Operation("Drop", &InventoryItem::Drop)
        .Operation("Select", &InventoryItem::Select)
        .Operation("Deselect", &InventoryItem::Deselect);
}

void InventoryItem::OnCreate() {
    if (!cursorSprite) cursorSprite = inventorySprite;
    if (cursorSprite) itemNumber = FirstNumberIn(cursorSprite->name());
}

void InventoryItem::OnFirstFrame() {
    if (startTaken) SetTaken();
}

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
