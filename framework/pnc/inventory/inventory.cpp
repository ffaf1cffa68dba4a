/*
 * Keeps the items found below its node, the selected one and the owner whose bag is open, and
 * tells listeners through events. Pickups and drops, whether by name, by cue or by `TakeAll`, end
 * in the two overloads that take a pointer; these change the item's own state first and raise the
 * event afterwards. Being carried is known only to the items, so the bag asks them each time and
 * keeps no second list. A restore writes the states straight into the items and ends in one
 * refresh.
 */
#include "framework/pnc/inventory/inventory.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "framework/core/save/game_data.h"
#include "framework/pnc/inventory/inventory_item_accumulative.h"
#include "platform/core/application.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Inventory {
namespace {

// Lies in the same saved map as the item names, so no item may be called this.
constexpr std::string_view kOwnerKey = "_owner";

Owner ParseOwner(const Json& saved) {
    const auto owner = ParseEnum<Owner>(saved.ToText());
    if (!owner) throw JsonError("unknown owner " + saved.ToText());
    return *owner;
}

/// A restore puts the bag back as it was, and then redraws it: what it takes or drops on the way is no news.
bool Restoring() {
    const auto* saves = Save::GameData::instance();
    return saves && saves->loading;
}

}  // namespace

PLATFORM_TYPE(Inventory, Component);

// The lambdas pick the overloads that take a name, as the bare member address would be ambiguous.
void Inventory::Describe(Type<Inventory>& type) {
    type.Field("activeOwner", &Inventory::activeOwner)
        .Field("showing", &Inventory::showing)
        .Operation("PickupObject", [](Inventory& bag, const std::string& item) { bag.PickupObject(item); })
        .Operation("DropObject", [](Inventory& bag, const std::string& item) { bag.DropObject(item); })
        .Operation("TakeAll", &Inventory::TakeAll)
        .Operation("SetActiveOwner", &Inventory::SetActiveOwner)
        .Operation("RemoveSelectedItem", &Inventory::RemoveSelectedItem)
        .Operation("UseItem", &Inventory::UseItem)
        .Operation("setIsShowing", &Inventory::setIsShowing);
}

void Inventory::OnLoaded() {
    for (InventoryItem* item : node().FindAllBelow<InventoryItem>(Search::IncludeInactive)) {
        // The item goes through this pointer to be picked up, dropped or selected, so it must be
        // set before any of these.
        item->inventory = this;
        items.push_back(item);
    }
}

void Inventory::OnFirstFrame() {
    Start(RefreshNextFrame());
}

// Items with `startTaken` mark themselves on their own first frame and tell nobody; this later
// refresh lets listeners show them.
Routine Inventory::RefreshNextFrame() {
    co_await NextFrame();
    LateStart();
}

/// Of two items with one name, the later.
InventoryItem* Inventory::FindItem(std::string_view itemName) const {
    const auto backwards = items | std::views::reverse;
    const auto item = std::ranges::find(backwards, itemName, &InventoryItem::key);
    return item == backwards.end() ? nullptr : item->get();
}

InventoryItem* Inventory::GetItem(const std::string& itemName) const {
    InventoryItem* item = FindItem(itemName);
    if (!item) Log::Error("missing item in inventory");
    return item;
}

std::vector<InventoryItem*> Inventory::inBag() const {
    std::vector<InventoryItem*> carried;
    std::ranges::copy_if(items, std::back_inserter(carried), &InventoryItem::inInventory);
    return carried;
}

std::vector<InventoryItemAccumulative*> Inventory::accumulators() const {
    return node().FindAllBelow<InventoryItemAccumulative>(Search::IncludeInactive);
}

void Inventory::RunCommand(InventoryCommand command, InventoryItem* item, Owner owner) {
    if (!Application::current().isPlaying) return;
    switch (command) {
        case InventoryCommand::PickupObject: return PickupObject(item);
        case InventoryCommand::DropObject: return DropObject(item);
        case InventoryCommand::HideInventoryHUD: return setIsShowing(false);
        case InventoryCommand::ShowInventoryHUD: return setIsShowing(true);
        case InventoryCommand::SetActiveOwner: return SetActiveOwner(owner);
    }
    throw std::out_of_range("command");
}

void Inventory::PickupObject(InventoryItem* item) {
    if (!item) return;
    // A counted item passes even when it is in the bag, so each rise or fall of its count that
    // stays above zero raises `onPickup`. A dropped item passes too, since `SetTaken` clears the
    // drop.
    if (item->inInventory() && !dynamic_cast<InventoryItemAccumulative*>(item)) return;
    item->SetTaken();
    if (!Restoring()) onPickup(item);
}

void Inventory::PickupObject(const std::string& itemName) {
    if (Application::current().isPlaying) PickupObject(GetItem(itemName));
}

void Inventory::DropObject(InventoryItem* item) {
    if (!item) return;
    // Comes before the selection is cleared, so that listeners to `onSelect` and `onRefresh`
    // already find an ordinary item out of the bag.
    item->SetDropped();
    if (item->selected()) RemoveSelectedItem();
    if (!Restoring()) onDrop(item);
}

void Inventory::DropObject(const std::string& itemName) {
    if (Application::current().isPlaying) DropObject(GetItem(itemName));
}

void Inventory::TakeAll() {
    for (InventoryItem* item : items) PickupObject(item);
    onRefresh();
}

void Inventory::SetActiveOwner(Owner owner) {
    // A cue repeats its command on every frame, and this keeps the repeats from raising the event
    // again.
    if (owner == activeOwner) return;
    activeOwner = owner;
    onSetOwner(owner);
}

void Inventory::setSelectedItem(InventoryItem* item) {
    mSelectedItem = item;
    onSelect(item);
    onRefresh();
}

// Starts beside the selected item, or at the near end when there is none, and passes over items
// that are not carried or have another owner. With A selected, B not carried and C carried, a step
// of 1 skips B and selects C; the next step leaves the list and clears the selection. An empty
// list clears it at once.
void Inventory::ShiftSelection(int step) {
    const auto count = std::ssize(items);
    auto index = step > 0 ? 0 : count - 1;
    if (mSelectedItem) index = std::ranges::find(items, selectedItem()) - items.begin() + step;

    for (; index >= 0 && index < count; index += step) {
        InventoryItem* item = items[index];
        if (item->inInventory() && item->owner == activeOwner) return setSelectedItem(item);
    }
    RemoveSelectedItem();
}

void Inventory::setIsShowing(bool show) {
    if (show == showing) return;
    showing = show;
    onRefresh();
}

Json Inventory::ToDict() const {
    Json record = Json::Map();
    record[kOwnerKey] = EnumName(activeOwner);
    // Of two items with one name the later overwrites the earlier here, and `FindItem` gives the
    // later one back on restore.
    for (const auto& item : items) record[item->key()] = Json::Map({{"t", item->taken()}, {"d", item->dropped()}});
    return record;
}

// Names without an item are skipped without a log entry, and items that the record lacks keep
// their state. The owner is set without `onSetOwner`, so the closing refresh is the only event
// raised here.
void Inventory::FromDict(const Json& record) {
    for (const auto& [key, value] : record.members()) {
        if (key == kOwnerKey) {
            activeOwner = ParseOwner(value);
        } else if (InventoryItem* item = FindItem(key)) {
            item->SetState(value.At("t").AsBool(), value.At("d").AsBool());
        }
    }
    onRefresh();
}

}  // namespace Tarnwick::PnC::Inventory
