/*
 * Turns a scene's request into a ShowHint or HideHint on the HUD button that answers to
 * actionCommand. The button is looked up on each call, and without a HUD or a matching button the
 * request does nothing.
 */
#include "framework/ui/hud/buttons/hud_button_hint_caller.h"

#include "framework/pnc/flags/game_event.h"
#include "framework/ui/hud/buttons/inventory_hud_button.h"
#include "framework/ui/hud/hud.h"
#include "framework/ui/play_state.h"
#include "platform/scene/type.h"

namespace Tarnwick::HUD {

PLATFORM_TYPE(HUDButtonHintCaller, Component);

void HUDButtonHintCaller::Describe(Type<HUDButtonHintCaller>& type) {
    type.Field("actionCommand", &HUDButtonHintCaller::actionCommand)
        .Field("gameEvent", &HUDButtonHintCaller::gameEvent)
        .ShortForm("actionCommand")
        .Operation("CallHint", &HUDButtonHintCaller::CallHint)
        .Operation("CallHideHint", &HUDButtonHintCaller::CallHideHint);
}

void HUDButtonHintCaller::CallHint() {
    // The cast gives null for a missing button as well as for another kind. The bag's overload
    // also stores gameEvent, even a null one, in place of its earlier afterTutorial.
    if (auto* bag = dynamic_cast<InventoryHudButton*>(button())) {
        bag->ShowHint(gameEvent);
    } else if (button()) {
        button()->ShowHint();
    }
}

void HUDButtonHintCaller::CallHideHint() {
    if (button()) button()->HideHint();
}

HudButton* HUDButtonHintCaller::button() const {
    return Play::hud() ? Play::hud()->GetButton(actionCommand) : nullptr;
}

}  // namespace Tarnwick::HUD
