/*
 * Works out its count afresh from story flags whenever it is asked, so the taken and dropped flags
 * of the base class have no say. A change of any listed flag passes through the inventory as a
 * pickup or a drop.
 */
#include "framework/pnc/inventory/inventory_item_accumulative.h"

#include "framework/pnc/flags/game_event.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Inventory {

PLATFORM_TYPE(InventoryItemAccumulative, InventoryItem);

void InventoryItemAccumulative::Entry::Describe(Type<Entry>& type) {
    type.Field("negate", &Entry::negate)
        .Field("gameEvent", &Entry::gameEvent)
        .Field("value", &Entry::value)
        .ShortForm("gameEvent");
}

int InventoryItemAccumulative::Entry::calculatedValue() const {
    // With value 3 and `negate` set, a flag that is off gives 3 and one that is on gives 0; an
    // entry without a flag gives 0.
    return gameEvent && gameEvent->happened() != negate ? value : 0;
}

void InventoryItemAccumulative::Describe(Type<InventoryItemAccumulative>& type) {
    type.Field("entries", &InventoryItemAccumulative::entries);
}

void InventoryItemAccumulative::OnFirstFrame() {
    for (const Entry& entry : entries) {
        if (entry.gameEvent) entry.gameEvent->onValueChange.AddOnce(this, &InventoryItemAccumulative::ValueChange);
    }
}

int InventoryItemAccumulative::value() const {
    int sum = 0;
    for (const Entry& entry : entries) sum += entry.calculatedValue();
    return sum;
}

void InventoryItemAccumulative::ValueChange(GameEvents::GameEvent*) {
    if (dropped()) {
        Drop();
    } else {
        Pickup();
    }
    onValueChange();
}

}  // namespace Tarnwick::PnC::Inventory
