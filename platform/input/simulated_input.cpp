/*
 * Builds SDL events and queues them, and drives a virtual SDL joystick for the pad. Keys, text,
 * mouse and fingers each fill in an event and go through Push. A Pad instead sets the joystick's
 * state, which SDL turns into input when it next updates its joysticks. Positions arrive in screen
 * pixels and are converted back to the units SDL would have reported.
 */
#include "platform/input/simulated_input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/core/engine.h"
#include "platform/input/input_devices.h"
#include "platform/render/screen.h"

namespace Platform::SimulatedInput {
namespace {

/// The queue exists only while the devices do.
InputDevices& Devices() {
    return Engine::Get<InputDevices>();
}

void Push(SDL_Event event) {
    // Fetching the devices first makes sure the queue is there before anything is put into it.
    Devices();
    // SDL answers 0 when an event filter drops the event; only a negative result is a failure.
    if (SDL_PushEvent(&event) < 0) {
        throw std::runtime_error(fmt::format("Cannot queue an input event: {}", SDL_GetError()));
    }
}

// Inverts Screen::FromWindowPoint by measuring where two window points land. If (0, 0) lands on
// (0, 1080) and (1, 1) on (2, 1078), each point is (2, -2) pixels, so the pixel (200, 880) becomes
// the point (100, 100).
SDL_Point ToWindow(Vec2 position) {
    const Vec2 corner = Screen::FromWindowPoint({0, 0});
    const Vec2 point = (position - corner) / (Screen::FromWindowPoint({1, 1}) - corner);
    return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

void PushFinger(SDL_EventType type, Vec2 position, int finger) {
    const ScreenMode window = Screen::currentMode();
    // Fingers are measured against the whole window, so the corner of the picture is added first.
    // In a 1920 by 1080 window with that corner at (240, 0), the position (240, 270) gives (0.25,
    // 0.25), and turning y over makes it (0.25, 0.75).
    const Vec2 fraction = (position + Screen::picture().min()) / Vec2(window.width, window.height);
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = fraction.x;
    event.tfinger.y = 1 - fraction.y;
    Push(event);
}

Uint8 ToSystemButton(PointerButton button) {
    if (button == PointerButton::Primary) {
        return SDL_BUTTON_LEFT;
    }
    return button == PointerButton::Secondary ? SDL_BUTTON_RIGHT : SDL_BUTTON_MIDDLE;
}

}  // namespace

void SetKey(Key key, bool down) {
    SDL_Event event{};
    event.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // The number of a Key is used directly as the SDL scancode. The keycode stays 0, so only code
    // that reads scancodes recognises the key.
    event.key.keysym.scancode = static_cast<SDL_Scancode>(key);
    Push(event);
}

void TypeText(std::string_view text) {
    while (!text.empty()) {
        SDL_Event event{};
        event.text.type = SDL_TEXTINPUT;
        // An SDL text event holds 32 bytes and the last stays zero as the terminator, so 40 bytes
        // go out as 31 and then 9.
        text.remove_prefix(text.copy(event.text.text, sizeof event.text.text - 1));
        Push(event);
    }
}

void MoveMouse(Vec2 position) {
    // The relative motion is counted from the position the devices last recorded, not from an
    // earlier event still in the queue.
    const SDL_Point from = ToWindow(Devices().pointer.position);
    const SDL_Point to = ToWindow(position);
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = to.x;
    event.motion.y = to.y;
    event.motion.xrel = to.x - from.x;
    event.motion.yrel = to.y - from.y;
    Push(event);
}

void SetMouseButton(Vec2 position, bool down, PointerButton button) {
    const SDL_Point at = ToWindow(position);
    SDL_Event event{};
    event.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.button = ToSystemButton(button);
    event.button.x = at.x;
    event.button.y = at.y;
    Push(event);
}

void TurnWheel(int notches) {
    SDL_Event event{};
    event.wheel.type = SDL_MOUSEWHEEL;
    // Positive notches turn the wheel away from the user, as SDL counts them.
    event.wheel.y = notches;
    Push(event);
}

void PressFinger(Vec2 position, int finger) {
    PushFinger(SDL_FINGERDOWN, position, finger);
}

void MoveFinger(Vec2 position, int finger) {
    PushFinger(SDL_FINGERMOTION, position, finger);
}

void LiftFinger(Vec2 position, int finger) {
    PushFinger(SDL_FINGERUP, position, finger);
}

Pad::Pad(const std::string& name) {
    Devices();
    // A window that is never shown never has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");

    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    // Buttons are counted from 0, so the last one in use plus one is the number needed.
    description.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    description.name = name.c_str();
    // A failed attach returns -1, which SDL_JoystickOpen refuses with null, so the one check below
    // covers both calls.
    SDL_Joystick* joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
    if (joystick == nullptr) {
        throw std::runtime_error(fmt::format("Cannot attach a virtual pad: {}", SDL_GetError()));
    }
    // The instance id is kept because a device index can shift when other joysticks come or go.
    instanceId = SDL_JoystickInstanceID(joystick);

    // The first value read from an axis is taken for its rest position.
    SetAxis(PadAxis::LeftTrigger, 0);
    SetAxis(PadAxis::RightTrigger, 0);
    // Passes the two trigger values on at once, so that the rest position is taken from released
    // triggers; a raw 0 would mean half pulled.
    SDL_JoystickUpdate();
}

Pad::~Pad() {
    SDL_JoystickClose(SDL_JoystickFromInstanceID(instanceId));
    // Detaching needs the current device index, which has to be searched for by instance id.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == instanceId) {
            SDL_JoystickDetachVirtual(index);
        }
    }
}

void Pad::SetButton(PadButton button, bool down) const {
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(instanceId), static_cast<int>(button), down ? 1 : 0);
}

// A trigger runs from 0 to 1 here but over the full axis in SDL, so 0 becomes -32767, 0.5 becomes
// 0 and 1 becomes 32767. SDL counts stick y downwards, hence the changed sign: y = 1 is sent as
// -32767. Values beyond the range are clamped, which keeps the cast to 16 bits from overflowing.
void Pad::SetAxis(PadAxis axis, float value) const {
    if (axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger) {
        value = value * 2 - 1;
    } else if (axis == PadAxis::LeftStickY || axis == PadAxis::RightStickY) {
        value = -value;
    }
    const auto position = static_cast<Sint16>(std::lround(std::clamp(value, -1.f, 1.f) * SDL_JOYSTICK_AXIS_MAX));
    SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(instanceId), static_cast<int>(axis), position);
}

void Pad::SetStick(Vec2 value) const {
    SetAxis(PadAxis::LeftStickX, value.x);
    SetAxis(PadAxis::LeftStickY, value.y);
}

}  // namespace Platform::SimulatedInput
