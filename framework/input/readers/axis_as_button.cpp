/*
 * Samples a named input on each `Update`, reduces it to pressed or not by the active mode, and
 * raises events from the change since the last sample. `UpdateButtonState` must run once before
 * each `RaiseEvents`, or the same edge is reported again.
 */
#include "framework/input/readers/axis_as_button.h"

#include <limits>

#include "framework/input/readers/named_input.h"

namespace Tarnwick::Controls {

AxisAsButton::AxisAsButton(std::string axisName, ActiveState mode, float delay, bool onWhenNegative, float threshold)
    : axisButtonName(std::move(axisName)),
      factor(onWhenNegative ? -1 : 1),
      delayBetweenHit(delay),
      activeMode(mode),
      deadAxisAsButton(threshold) {}

void AxisAsButton::Update() {
    UpdateButtonState();
    RaiseEvents();
}

void AxisAsButton::UpdateButtonState() {
    if (!axisButtonName.empty()) UpdateButtonState(NamedInput::axis(axisButtonName));
}

void AxisAsButton::UpdateButtonState(float value) {
    const bool buttonHeld = NamedInput::button(axisButtonName).held;
    const bool axisPushed = IsAboveAxisThreshHold(value);
    bool pressed = false;
    switch (activeMode) {
        case ActiveState::ButtonAndAxisOnDownOrDelay: pressed = RepeatWhile(buttonHeld || axisPushed); break;
        case ActiveState::ButtonOnly: pressed = buttonHeld; break;
        case ActiveState::WhenAxisIsAboveThreshHold: pressed = axisPushed; break;
        // Returns with both samples unchanged.
        default: Log::Error("State not supported {}", EnumName(activeMode)); return;
    }
    wasPressed = std::exchange(isPressed, pressed);
}

// Gives single pulses while held. With a delay of 0.1 and a push at 2.0 it is true at 2.0, then
// false until the time exceeds 2.1. Letting go resets `lastTime`, so the next push acts at once.
bool AxisAsButton::RepeatWhile(bool held) {
    if (!held) lastTime = std::numeric_limits<float>::lowest();
    if (!held || Time::now() <= lastTime + delayBetweenHit) return false;
    lastTime = Time::now();
    return true;
}

void AxisAsButton::RaiseEvents() const {
    if (IsClick()) onClick();
    if (IsClickUp()) onClickUp();
    if (IsClickDown()) onClickDown();
}

}  // namespace Tarnwick::Controls
