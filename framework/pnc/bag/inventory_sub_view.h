#pragma once

#include <vector>

#include "framework/pnc/inventory/inventory_item.h"

namespace Platform {
struct PointerEvent;
}

namespace Tarnwick::PnC::Inventory {

class InventoryItemView;

/// One owner's panel in the bag. The shared panel shows alone; the children's two show together, one of them dimmed.
class InventorySubView : public Component {
public:
    static void Describe(Type<InventorySubView>& type);

    Event<InventorySubView&> onPanelClick;
    Owner owner = Owner::All;
    Ref<Node> bgActive;
    Ref<Node> bgInactive;
    Ref<Node> panelSelectButton;  ///< Covers the panel while its owner is not the active one.

    bool isActive() const { return isActive_; }

    void SetActiveOwner(Owner activeOwner);
    void AddItemView(InventoryItemView& view);
    void UpdateItems();

protected:
    void OnCreate() override;

private:
    void OnDown(const PointerEvent& event);
    void RaiseSelectButton();

    bool isActive_ = false;
    std::vector<Ref<InventoryItemView>> items;
};

}  // namespace Tarnwick::PnC::Inventory
