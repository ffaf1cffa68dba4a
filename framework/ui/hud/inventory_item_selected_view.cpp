/*
 * Shows the picture of the selected inventory item while point-and-click play is on top and the
 * inventory is closed. OnCreate switches the node off for other control types, and OnFrame works
 * out the visibility afresh each frame, so the badge keeps no state.
 */
#include "framework/ui/hud/inventory_item_selected_view.h"

#include <algorithm>

#include "framework/core/reference_helper.h"
#include "framework/input/controls_settings.h"
#include "framework/pnc/bag/inventory_view.h"
#include "framework/pnc/inventory/inventory.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/ui/play_state.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace Tarnwick::HUD {

PLATFORM_TYPE(InventoryItemSelectedView, Component);

void InventoryItemSelectedView::Describe(Type<InventoryItemSelectedView>& type) {
    type.Field("inventoryView", &InventoryItemSelectedView::inventoryView)
        .Field("canvasGroup", &InventoryItemSelectedView::canvasGroup)
        .Field("itemImage", &InventoryItemSelectedView::itemImage);
}

// True as soon as one registered state machine has a selected interaction, and false without a
// registry.
bool InventoryItemSelectedView::hasSelectedInteraction() const {
    const auto* registry = Components::ReferenceHelper::S();
    return registry && std::ranges::any_of(registry->stateMachines, [](const PnC::States::StateMachine* machine) {
               return machine && machine->selectedInteraction();
           });
}

void InventoryItemSelectedView::OnCreate() {
    // Asked once: a player who takes up the pad later gets the badge with the next level.
    if (ControlsSettings::controlType() != Controls::ControlType::GamePadOrKeyboard) node().SetActive(false);
}

void InventoryItemSelectedView::OnFrame() {
    const auto* item = Play::inventory() ? Play::inventory()->selectedItem() : nullptr;
    const bool show = item && Play::topLayer() == InputLayer::PointAndClick && !inventoryView->isOpen();
    // Hiding by alpha leaves the node active, so the next frame can show the badge again.
    canvasGroup->alpha = show ? 1 : 0;
    // Showing implies an item, so it can be read here. While hidden, the image keeps its last
    // picture.
    if (show) itemImage->sprite = item->cursorSprite;
}

}  // namespace Tarnwick::HUD
