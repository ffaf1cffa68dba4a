/*
 * Shows and plays a clip when the HUD's inventory button raises its hint, and hides it when the
 * hint ends. The subscription is made in a routine, because the HUD may come up later than this
 * component.
 */
#include "framework/pnc/inventory/inventory_hint.h"

#include "framework/core/reference_helper.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "framework/ui/hud/buttons/inventory_hud_button.h"
#include "framework/ui/hud/hud.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Inventory {

using Components::ReferenceHelper;

PLATFORM_TYPE(InventoryHint, Component);

void InventoryHint::Describe(Type<InventoryHint>& type) {
    type.Field("clipRef", &InventoryHint::clipRef).ShortForm("clipRef");
}

void InventoryHint::OnFirstFrame() {
    Start(FindButton());
}

Routine InventoryHint::FindButton() {
    co_await Until(&ReferenceHelper::currentHud);
    auto* button = ReferenceHelper::currentHud()->GetButton(Controls::ActionCommand::INVENTORY);
    inventoryHudButton = dynamic_cast<HUD::InventoryHudButton*>(button);
    inventoryHudButton->onHint.AddOnce(this, &InventoryHint::OnHint);
    clipRef->Hide();
}

// The button is null until the routine has found it, so there may be nothing to unsubscribe from.
void InventoryHint::OnDisable() {
    if (inventoryHudButton) inventoryHudButton->onHint.Remove(this, &InventoryHint::OnHint);
}

void InventoryHint::OnHint(bool show) {
    if (show) {
        clipRef->Show();
        clipRef->Play();
    } else {
        clipRef->Hide();
    }
}

}  // namespace Tarnwick::PnC::Inventory
