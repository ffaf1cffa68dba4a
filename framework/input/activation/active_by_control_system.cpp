/*
 * Sets the enabled state of a component or node according to whether play is by pad and keyboard
 * or by touch and mouse. Refresh runs whenever this component is enabled, and once more after the
 * reference helper is initialized. In the kind of play that the option does not name, it changes
 * nothing.
 */
#include "framework/input/activation/active_by_control_system.h"

#include "framework/core/reference_helper.h"
#include "framework/input/controls_settings.h"
#include "platform/scene/type.h"

namespace Tarnwick::Controls {

PLATFORM_TYPE(ActiveByControlSystem, Component);

void ActiveByControlSystem::Describe(Type<ActiveByControlSystem>& type) {
    type.Field("autoSetOptions", &ActiveByControlSystem::autoSetOptions)
        .Field("comp", &ActiveByControlSystem::comp)
        .Field("target", &ActiveByControlSystem::target)
        .ShortForm("autoSetOptions")
        .Operation("Refresh", &ActiveByControlSystem::Refresh)
        .Operation("SetEnabled", &ActiveByControlSystem::SetEnabled);
}

void ActiveByControlSystem::OnLoaded() {
    if (!comp && !target) Reset();
}

void ActiveByControlSystem::OnEnable() {
    Refresh();
}

void ActiveByControlSystem::OnFirstFrame() {
    Start(RefreshWhenReady());
}

Routine ActiveByControlSystem::RefreshWhenReady() {
    co_await Until([] { return Components::ReferenceHelper::isInitialized(); });
    Refresh();
}

void ActiveByControlSystem::Refresh() {
    using enum AutoSetOptions;
    const bool forPad = autoSetOptions == EnableOnGamepad || autoSetOptions == DisableOnGamepad;
    // With DisableOnGamepad, pad play passes false to SetEnabled, while touch play leaves the
    // state as it is.
    if (forPad ? ControlsSettings::isGamePadKeyboard() : ControlsSettings::isTouchMouse()) {
        SetEnabled(autoSetOptions == EnableOnGamepad || autoSetOptions == EnableOnMouseTouch);
    }
}

void ActiveByControlSystem::SetEnabled(bool value) {
    if (comp) comp->setEnabled(value);
    if (target) target->SetActive(value);
}

void ActiveByControlSystem::Reset() {
    // Cleared first, so that a repeated call searches afresh and the loop keeps the first
    // component it meets.
    comp = nullptr;
    for (Component* other : node().components()) {
        if (!comp && other != this) comp = other;
    }
    target = comp ? nullptr : &node();
    // It stays off until a Refresh with a matching enable option.
    if (comp) comp->setEnabled(false);
}

}  // namespace Tarnwick::Controls
