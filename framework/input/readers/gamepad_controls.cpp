/*
 * Polls the named pad buttons and the two stick axes and turns them into button states, events and
 * a movement vector. Queries such as IsClickDown go through StateOf, which picks between the
 * merged buttons, the four stick directions and a single named button. OnFrame updates the
 * direction buttons before it raises events, so a listener that asks about a direction gets this
 * frame's answer. The work of raising an event is skipped while it has no listener.
 */
#include "framework/input/readers/gamepad_controls.h"

#include <algorithm>
#include <array>

#include "framework/input/readers/named_input.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace Tarnwick::Controls {
namespace {

using enum GamepadButton;

constexpr std::array kButtons{South, West, North, East, LShoulder, RShoulder, Joypad, Menu};
constexpr std::array kSimpleButtons{South, West, North, East};
constexpr const char* kHorizontal = "Horizontal";
constexpr const char* kVertical = "Vertical";

AxisAsButton DirectionButton(const char* axis, bool negative) {
    constexpr float kDelay = 0.1f;
    constexpr float kThreshold = 0.7f;
    return {axis, AxisAsButton::ActiveState::WhenAxisIsAboveThreshHold, kDelay, negative, kThreshold};
}

ButtonState NamedButton(GamepadButton button) {
    return NamedInput::button(EnumName(button));
}

// Wider than kSimpleButtons: the shoulders and Joypad count too. The flags are merged one by one,
// so they can come from different buttons: South held while West goes down gives held and pressed
// both true.
ButtonState AnyButtonButMenu() {
    ButtonState any;
    for (const GamepadButton button : kButtons) {
        if (button == Menu) continue;
        const ButtonState state = NamedButton(button);
        any = {any.held || state.held, any.pressed || state.pressed, any.released || state.released};
    }
    return any;
}

}  // namespace

PLATFORM_TYPE(GamepadControls, Component);

void GamepadControls::Describe(Type<GamepadControls>& type) {
    type.Operation("DebugIsPressedDown", &GamepadControls::DebugIsPressedDown);
}

GamepadControls::GamepadControls()
    : joypadEvents{{JoypadDown, DirectionButton(kVertical, true)},
                   {JoypadUp, DirectionButton(kVertical, false)},
                   {JoypadLeft, DirectionButton(kHorizontal, true)},
                   {JoypadRight, DirectionButton(kHorizontal, false)}} {}

// None gives a default state. The directions must be looked for in joypadEvents before falling
// back to a named button, because they are made from an axis and not read by name.
ButtonState GamepadControls::StateOf(GamepadButton button) const {
    if (button == None) return {};
    if (button == AnySimpleButtons) return AnyButtonButMenu();
    for (const auto& [direction, axis] : joypadEvents) {
        if (direction == button) return {axis.IsClick(), axis.IsClickDown(), axis.IsClickUp()};
    }
    return NamedButton(button);
}

bool GamepadControls::IsClick(GamepadButton button) const {
    return StateOf(button).held;
}

bool GamepadControls::IsClickDown(GamepadButton button) const {
    const bool pressed = StateOf(button).pressed;
    if (pressed) Log::Info("IsClickDown {} = True", EnumName(button));
    return pressed;
}

bool GamepadControls::IsClickUp(GamepadButton button) const {
    return StateOf(button).released;
}

float GamepadControls::GetHorizontalStick() const {
    return NamedInput::axis(kHorizontal);
}

float GamepadControls::GetVerticalStick() const {
    return NamedInput::axis(kVertical);
}

bool GamepadControls::anyMainKeydown() const {
    return StateOf(Menu).pressed;
}

void GamepadControls::DebugIsPressedDown() const {
    for (const Key key : EnumValues<Key>()) {
        if (Input::key(key).pressed) Log::Info("Key pressed {}", EnumName(key));
    }
}

void GamepadControls::OnFrame() {
    for (auto& [direction, axis] : joypadEvents) axis.Update();
    // Last frame's flag has to be kept before RaiseButtonEvents overwrites it, since
    // AnySimpleKeyDown and AnySimpleKeyUp compare the two.
    AnySimpleKeyWasClick = AnySimpleKeyClick;
    if (!onInputEvent.empty()) RaiseButtonEvents();
    // Raised on every frame while it has a listener, also with the stick at rest.
    if (!onMovementEvent.empty()) onMovementEvent({GetHorizontalStick(), GetVerticalStick()});
}

void GamepadControls::RaiseButtonEvents() {
    AnySimpleKeyClick = false;
    for (const GamepadButton button : kButtons) {
        const ButtonState state = NamedButton(button);
        if (state.pressed) {
            if (std::ranges::count(kSimpleButtons, button) > 0) AnySimpleKeyClick = true;
            onInputEvent({button, EventType::OnClickDown});
        }
        if (state.released) onInputEvent({button, EventType::OnClickUp});
        if (state.held) onInputEvent({button, EventType::OnPress});
    }

    // If South alone goes down in frame 1 and stays held, frame 1 raises OnClickDown and frame 2
    // OnClickUp, because a held button does not set the flag again. OnPress needs new presses in
    // two frames running.
    if (AnySimpleKeyDown()) {
        onInputEvent({AnySimpleButtons, EventType::OnClickDown});
    } else if (AnySimpleKeyUp()) {
        onInputEvent({AnySimpleButtons, EventType::OnClickUp});
    } else if (AnySimpleKeyClick) {
        onInputEvent({AnySimpleButtons, EventType::OnPress});
    }
}

}  // namespace Tarnwick::Controls
