#pragma once

#include <string>
#include <vector>

#include "framework/core/save/savable.h"
#include "framework/pnc/inventory/inventory_item.h"

namespace Tarnwick::PnC::Inventory {

PLATFORM_ENUM(InventoryCommand, PickupObject, DropObject, HideInventoryHUD, ShowInventoryHUD, SetActiveOwner);

/// The items of a level, which lie below it; whose bag is open; and which item is selected.
class Inventory : public Component, public Save::ISavable {
public:
    static void Describe(Type<Inventory>& type);

    std::vector<Ref<InventoryItem>> items;
    Owner activeOwner = Owner::All;

    Event<InventoryItem*> onDrop;
    Event<InventoryItem*> onPickup;
    /// With null when the selection is cleared.
    Event<InventoryItem*> onSelect;
    Event<Owner> onSetOwner;
    Event<> onUseItem;
    /// An item let go over the stage where nothing takes a drop, with the screen point.
    Event<InventoryItem&, Vec3> onDropAside;
    Event<> onRefresh;

    /// Logs an error and gives null for an unknown name.
    InventoryItem* GetItem(const std::string& itemName) const;
    std::vector<InventoryItem*> inBag() const;
    std::vector<InventoryItemAccumulative*> accumulators() const;
    bool IsEmpty() const { return inBag().empty(); }

    /// What a timeline's cue does, on every frame it lasts.
    void RunCommand(InventoryCommand command, InventoryItem* item, Owner owner);
    /// An ordinary item that is already in the bag is left alone. While the level is restored, nobody is told.
    void PickupObject(InventoryItem* item);
    void PickupObject(const std::string& itemName);
    /// Raises `onDrop` every time but while the level is restored.
    void DropObject(InventoryItem* item);
    void DropObject(const std::string& itemName);
    void TakeAll();
    void SetActiveOwner(Owner owner);

    InventoryItem* selectedItem() const { return mSelectedItem; }
    void setSelectedItem(InventoryItem* item);
    void RemoveSelectedItem() { setSelectedItem(nullptr); }
    /// Step through the active owner's own items, and off the end to no selection.
    void ShiftSelectionLeft() { ShiftSelection(-1); }
    void ShiftSelectionRight() { ShiftSelection(1); }
    void UseItem() { onUseItem(); }

    /// Whether the HUD shows the bag.
    bool isShowing() const { return showing; }
    void setIsShowing(bool show);
    void LateStart() { onRefresh(); }

    const std::string& key() const { return name(); }
    bool shouldSerialize() const override { return true; }
    Json ToDict() const override;
    void FromDict(const Json& record) override;

protected:
    void OnLoaded() override;
    void OnFirstFrame() override;

private:
    InventoryItem* FindItem(std::string_view itemName) const;
    void ShiftSelection(int step);
    Routine RefreshNextFrame();

    Ref<InventoryItem> mSelectedItem;
    bool showing = true;
};

}  // namespace Tarnwick::PnC::Inventory
