#pragma once

#include <string>

#include "framework/core/prelude.h"

namespace Tarnwick::Controls {

/// Turns one side of a named axis, or a named button, into the states of a button.
class AxisAsButton {
public:
    PLATFORM_MEMBER_ENUM(ActiveState, ButtonAndAxisOnDownOrDelay, ButtonOnly, WhenAxisIsAboveThreshHold);

    AxisAsButton() = default;
    AxisAsButton(std::string axisName, ActiveState mode, float delay, bool onWhenNegative, float threshold);

    std::string axisButtonName;
    float factor = 1;              ///< -1 for the negative side of the axis.
    float delayBetweenHit = 0.1f;  ///< Seconds between the clicks of a held `ButtonAndAxisOnDownOrDelay`.
    ActiveState activeMode = ActiveState::ButtonAndAxisOnDownOrDelay;
    float deadAxisAsButton = 0.3f;
    Event<> onClick;
    Event<> onClickDown;
    Event<> onClickUp;

    bool IsClick() const { return isPressed; }
    bool IsClickDown() const { return !wasPressed && isPressed; }
    bool IsClickUp() const { return wasPressed && !isPressed; }
    bool IsAboveAxisThreshHold(float value) const { return deadAxisAsButton <= factor * value; }

    /// `UpdateButtonState`, then `RaiseEvents`.
    void Update();
    void UpdateButtonState();
    void UpdateButtonState(float value);
    void RaiseEvents() const;

private:
    bool RepeatWhile(bool held);

    double lastTime = 0;
    bool wasPressed = false;
    bool isPressed = false;
};

}  // namespace Tarnwick::Controls
