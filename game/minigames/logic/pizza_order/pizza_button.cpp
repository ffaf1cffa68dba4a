/*
 * Gives a topping its sound, its pictures and its pad highlight. The same class serves the
 * buttons, which get `Click`, and the icons of the order, which get a value and then `Show`.
 */
#include "game/minigames/logic/pizza_order/pizza_button.h"

#include "framework/input/controls_settings.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/ui/selectors/selector.h"
#include "platform/audio/sound_emitter.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::OrderPizza {

using Tarnwick::Controls::ControlsSettings;

PLATFORM_TYPE(PizzaButton, Component);

void PizzaButton::Describe(Type<PizzaButton>& type) {
    type.Field("audioTrigger", &PizzaButton::audioTrigger)
        .Field("value", &PizzaButton::value)
        .Operation("Show", &PizzaButton::Show)
        .Operation("Hide", &PizzaButton::Hide);
}

void PizzaButton::OnCreate() {
    tlController = node().Get<Tarnwick::Timeline::TimelineController>();
    selector = node().FindBelow<Tarnwick::UI::Selector>();
    collider = node().Get<Collider2D>();
}

void PizzaButton::Click(int orderNum) {
    if (!audioTrigger) return;
    Log::Info("Set Param {}", orderNum);
    // An emitter keeps a parameter for the playings that follow, so once is enough.
    audioTrigger->SetParameter("PizzaOrderOrder", static_cast<float>(orderNum));
    audioTrigger->Play();
}

void PizzaButton::Show() {
    // The value must be set before this call, since it picks the segment: olive runs "in_olive".
    tlController->Run("in_" + EnumName(value));
    isShowing = true;
}

void PizzaButton::Hide() {
    // The flag is cleared as it is read, so a second `Hide`, or one without a `Show`, does not run
    // "out".
    if (std::exchange(isShowing, false)) tlController->Run("out");
}

void PizzaButton::Select(bool selected) {
    if (selector && !ControlsSettings::isTouchMouse()) selector->Select(selected);
}

void PizzaButton::UpdateSelection() {
    if (selector) selector->UpdateSelection();
}

bool PizzaButton::CollidesWithRay(const Ray& ray) const {
    // Only the x and y of the ray's origin count. Its direction is ignored, which suits a camera
    // whose rays run along z.
    return collider->Contains(Vec2(ray.origin));
}

}  // namespace Vesk::MiniGames::OrderPizza
