/*
 * Switches one owner's panel between hidden, dimmed and active, and passes the active state on to
 * its icons. SetActiveOwner works the state out, icons added later take it over in AddItemView,
 * and a press goes out as onPanelClick.
 */
#include "framework/pnc/bag/inventory_sub_view.h"

#include "framework/pnc/bag/inventory_item_view.h"
#include "platform/scene/type.h"
#include "platform/ui/events/event_trigger.h"
#include "platform/ui/ui_rect.h"

namespace Tarnwick::PnC::Inventory {

PLATFORM_TYPE(InventorySubView, Component);

void InventorySubView::Describe(Type<InventorySubView>& type) {
    type.Field("owner", &InventorySubView::owner)
        .Field("bgActive", &InventorySubView::bgActive)
        .Field("bgInactive", &InventorySubView::bgInactive)
        .Field("panelSelectButton", &InventorySubView::panelSelectButton);
}

void InventorySubView::OnCreate() {
    if (!panelSelectButton) return;
    // A trigger on the panel itself takes precedence over one on the button.
    auto* own = node().Get<EventTrigger>();
    (own ? *own : EventTrigger::Of(*panelSelectButton)).onDown.Add(this, &InventorySubView::OnDown);
}

void InventorySubView::SetActiveOwner(Owner activeOwner) {
    isActive_ = activeOwner == owner;
    if (owner == Owner::All) {
        node().SetActive(isActive_);
    } else if (activeOwner == Owner::All) {
        // A child's panel gives way to the shared one. Returning here leaves its icons as they
        // were until the panel shows again.
        node().SetActive(false);
        return;
    } else {
        node().SetActive(true);
        bgActive->SetActive(isActive_);
        bgInactive->SetActive(!isActive_);
        if (panelSelectButton) panelSelectButton->SetActive(!isActive_);
    }
    UpdateItems();
}

void InventorySubView::AddItemView(InventoryItemView& view) {
    view.papa = &node();
    items.emplace_back(&view);
    view.setInteractable(isActive_);
    RaiseSelectButton();
    UiRect::Of(node()).Rebuild();
}

void InventorySubView::UpdateItems() {
    for (InventoryItemView* view : items) view->setInteractable(isActive_);
    RaiseSelectButton();
}

void InventorySubView::OnDown(const PointerEvent& /*event*/) {
    onPanelClick(*this);
}

void InventorySubView::RaiseSelectButton() {
    // The child count is one past the last index, so this asks for the end of the order, after an
    // icon that has just been added.
    if (panelSelectButton) panelSelectButton->setSiblingIndex(panelSelectButton->parent()->childCount());
}

}  // namespace Tarnwick::PnC::Inventory
