/*
 * Turns a script's gestures into simulated touch, mouse, keyboard and pad input. Most gestures
 * change the input and then run frames through the driver, so that the game can react before the
 * next one. Actions and the stick go through `SetBinding`, which picks a controller for the
 * current device, looks up what the action is bound to there and sets that key, button or axis.
 * The pointer's place, the device it went down with, the stick's last value and the pad live on
 * between calls, so a press, a move and a release can be separate steps.
 */
#include "tests/drive/core/hands.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "framework/input/input_controller_manager.h"
#include "platform/input/mapping/input_mapping.h"
#include "tests/drive/core/driver.h"

namespace Drive {
namespace {

/// The sine of 22.5 degrees: a key is held for the three of eight directions that lean its way.
constexpr float kKeyThreshold = 0.38f;

// With no controller active yet, the mouse counts as the last one used.
bool LastUsed(ControllerType type) {
    const Controller* last = InputMapping::Get().lastActiveController();
    return (last ? last->type : ControllerType::Mouse) == type;
}

// The first match in the order of the maps wins; an unknown action or one without a binding throws
// a `Failure`.
const Binding& FindBinding(const Controller& controller, std::string_view actionName, float side) {
    using namespace Tarnwick::Controls;
    const auto command = ParseEnum<ActionCommand>(actionName);
    const std::string name =
        command ? EnumName(InputControllerManager::MergeCommands(*command)) : std::string(actionName);
    const InputAction* action = InputMapping::Get().config().FindAction(name);
    if (!action) throw Failure("there is no action '{}'", actionName);
    for (const ControllerMap* map : InputPlayer::Find()->maps().Of(controller)) {
        for (const Binding& binding : map->bindings()) {
            // A full-range axis serves both sides, so its `negative` flag is not compared; any
            // other binding must match the sign of `side`.
            const bool wholeAxis = binding.element.type == ElementType::Axis && binding.elementRange == AxisRange::Full;
            if (binding.actionId == action->boundAsId && (wholeAxis || binding.negative == (side < 0))) return binding;
        }
    }
    throw Failure("{} is not bound on the {}", actionName, controller.name);
}

}  // namespace

Device ParseDevice(std::string_view name) {
    if (name == "touch") return Device::Touch;
    if (name == "mouse") return Device::Mouse;
    if (name == "pad") return Device::Pad;
    if (name == "keyboard") return Device::Keyboard;
    throw Failure("'{}' is no device", name);
}

void Hands::SwitchTo(Device device) {
    // Has to come before `device_` changes: `SetBinding` picks its controller from `device_`, so a
    // key or axis held on the old device could no longer be let go.
    SetStick({});
    device_ = device;
    Wake();
}

void Hands::Wake() {
    if (device_ == Device::Pad) {
        if (!LastUsed(ControllerType::Joystick)) PressButton(PadButton::RightStick);
    } else if (device_ == Device::Keyboard) {
        if (!LastUsed(ControllerType::Keyboard)) PressKey(Key::LeftShift);
    } else if (device_ == Device::Mouse && !LastUsed(ControllerType::Mouse)) {
        // A finger cannot come near the screen without landing on it, so its first press is also the one that takes
        // the game from the pad to touch, as on a real screen; a mouse is moved before it clicks.
        constexpr float kNudge = 10;
        for (const float offset : {kNudge, 0.f}) {
            SimulatedInput::MoveMouse(pointer + offset);
            driver.Frames();
        }
    }
}

SimulatedInput::Pad& Hands::PluggedPad() {
    if (!pad) {
        pad = std::make_unique<SimulatedInput::Pad>();
        // A frame for the game to notice the new pad, which `ButtonController` then looks for
        // among the joysticks.
        driver.Frames();
    }
    return *pad;
}

void Hands::Unplug() {
    pad.reset();
    stick = {};
    driver.Frames(2);
}

void Hands::Drop() {
    pad.reset();
    pressedWith.reset();
    stick = {};
}

// The pointer

void Hands::PointerDown(Vec2 position, Node* pressedOn) {
    if (pressedWith) throw Failure("the pointer is already down");
    // Comes before `pressedWith` is set, so a finger only has its place noted, while a mouse
    // really travels there and takes a frame.
    PointerMove(position);
    pressedWith = device_;
    pressed = pressedOn;
    ++presses_;
    if (device_ == Device::Touch) {
        SimulatedInput::PressFinger(position);
    } else {
        SimulatedInput::SetMouseButton(position, true);
    }
    driver.Frames();
}

void Hands::PointerMove(Vec2 position, double seconds) {
    // While the pointer is down, the device it went down with decides, even if `SwitchTo` has
    // changed `device_` since.
    const bool finger = pressedWith.value_or(device_) == Device::Touch;
    if (finger && !pressedWith) {
        pointer = position;
        return;
    }
    const Vec2 from = pointer;
    const double start = driver.now();
    for (float done = 0; done < 1; driver.Frames()) {
        // Counts the coming frame as already passed: over 0.1 s with frames of 0.02 s the first
        // step goes to 0.2 of the way. Without a duration, one step covers it all.
        done = seconds > 0 ? static_cast<float>((driver.now() + Time::unscaledDelta() - start) / seconds) : 1;
        pointer = Lerp(from, position, done);
        if (finger) {
            SimulatedInput::MoveFinger(pointer);
        } else {
            SimulatedInput::MoveMouse(pointer);
        }
    }
}

void Hands::PointerUp() {
    if (!pressedWith) throw Failure("the pointer is not down");
    // Cleared before the frame runs, so during it the pointer already counts as up and
    // `pressedNode` gives null.
    if (std::exchange(pressedWith, std::nullopt) == Device::Touch) {
        SimulatedInput::LiftFinger(pointer);
    } else {
        SimulatedInput::SetMouseButton(pointer, false);
    }
    driver.Frames();
}

void Hands::Tap(Vec2 position, double seconds) {
    PointerDown(position);
    driver.Wait(seconds);
    PointerUp();
}

// Buttons and the stick

const Controller& Hands::ButtonController() {
    if (device_ != Device::Pad) return *InputMapping::Get().FindController(ControllerType::Keyboard, 0);
    PluggedPad();
    const auto pads = InputMapping::Get().controllers(ControllerType::Joystick);
    if (pads.empty()) throw Failure("the game did not notice the pad");
    return *pads.back();
}

void Hands::SetBinding(std::string_view action, float side, float amount) {
    const Controller& controller = ButtonController();
    const Binding& binding = FindBinding(controller, action, side);
    const int index = binding.element.index;
    if (controller.type == ControllerType::Keyboard) {
        // A key is down or up, so the amount is cut at the threshold: a push at 30 degrees (0.87,
        // 0.5) holds both keys, one at 10 degrees (0.98, 0.17) only the horizontal one.
        SimulatedInput::SetKey(static_cast<Key>(index), amount > kKeyThreshold);
    } else if (binding.element.type == ElementType::Button) {
        pad->SetButton(static_cast<PadButton>(index), amount > kKeyThreshold);
    } else {
        const float deadZone = controller.calibration.axes.at(static_cast<std::size_t>(index)).deadZone;
        // Starts beyond the dead zone so that a slight push still counts: with a dead zone of 0.2,
        // an amount of 0.5 becomes 0.2 + 0.5 * 0.8 = 0.6. Zero stays at rest.
        const float travel = amount > 0 ? deadZone + amount * (1 - deadZone) : 0;
        // An axis whose positive travel contributes a negative value is pushed the other way to
        // reach the wanted side.
        pad->SetAxis(static_cast<PadAxis>(index), binding.Contribution(1) * side > 0 ? travel : -travel);
    }
}

void Hands::SetAction(std::string_view action, bool down) {
    if (down) ++presses_;
    SetBinding(action, 1, down ? 1 : 0);
    driver.Frames();
}

void Hands::Press(std::string_view action, double seconds) {
    SetAction(action, true);
    driver.Wait(seconds);
    SetAction(action, false);
}

void Hands::SetAxisAction(std::string_view action, float from, float to) {
    // Lets go of the old side when the value returns to zero or changes sign, as from 0.5 to -0.5;
    // from 0.5 to 0.8 the same side is just set anew. It must precede the new push, since both
    // sides may share one axis, which would otherwise end at rest.
    if (from != 0 && from * to <= 0) SetBinding(action, std::copysign(1.f, from), 0);
    if (to != 0 && to != from) {
        ++presses_;
        SetBinding(action, std::copysign(1.f, to), std::abs(to));
    }
}

void Hands::SetStick(Vec2 value) {
    SetAxisAction("MoveHorizontal", stick.x, value.x);
    SetAxisAction("MoveVertical", stick.y, value.y);
    stick = value;
}

void Hands::Push(Vec2 value, double seconds) {
    SetStick(value);
    driver.Wait(seconds);
    SetStick({});
    // `SetStick` runs no frame for the release itself, so this one lets the game see the stick at
    // rest before another push.
    driver.Frames();
}

void Hands::PressKey(Key key, double seconds) {
    ++presses_;
    SimulatedInput::SetKey(key, true);
    driver.Wait(seconds);
    SimulatedInput::SetKey(key, false);
    driver.Frames();
}

void Hands::PressButton(PadButton button, double seconds) {
    ++presses_;
    PluggedPad().SetButton(button, true);
    driver.Wait(seconds);
    pad->SetButton(button, false);
    driver.Frames();
}

namespace {

/// Calls `tap` `count` times, evenly over the frames of that time.
void Spread(Driver& driver, int count, double seconds, const std::function<void()>& tap) {
    const double start = driver.now();
    for (int sent = 0; sent < count; driver.Frames()) {
        const double done = seconds > 0 ? (driver.now() + Time::unscaledDelta() - start) / seconds : 1;
        // Rounds up, so the first frame already gets a tap: 10 taps over 0.1 s with frames of
        // 0.025 s go out as 3, 2, 3 and 2. The cap keeps a late frame from sending more than
        // `count`.
        const int due = std::min(count, static_cast<int>(std::ceil(done * count)));
        for (; sent < due; ++sent) tap();
    }
}

}  // namespace

// Each tap goes down and up within one frame, so `pressedWith` stays empty throughout.
void Hands::Flood(Vec2 position, int count, double seconds) {
    if (pressedWith) throw Failure("the pointer is already down");
    PointerMove(position);
    Spread(driver, count, seconds, [this, position] {
        ++presses_;
        if (device_ == Device::Touch) {
            SimulatedInput::PressFinger(position);
            SimulatedInput::LiftFinger(position);
        } else {
            SimulatedInput::SetMouseButton(position, true);
            SimulatedInput::SetMouseButton(position, false);
        }
    });
}

void Hands::Flood(Key key, int count, double seconds) {
    Spread(driver, count, seconds, [this, key] {
        ++presses_;
        SimulatedInput::SetKey(key, true);
        SimulatedInput::SetKey(key, false);
    });
}

}  // namespace Drive
