/*
 * Answers static queries about input from the InputDevices service and, for the reference scale,
 * from the screen. It keeps no state of its own, so its setters act on that service too and a
 * query gives what the last device update left there.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/input/input_devices.h"
#include "platform/render/screen.h"

namespace Platform {
namespace {

InputDevices& Devices() {
    return Engine::Get<InputDevices>();
}

float MouseAxis(PointerAxis axis) {
    return Devices().mouse.value({ElementType::Axis, static_cast<int>(axis)});
}

}  // namespace

// The height counts as at least 1, so that ToReference does not divide by zero. A height of 1080
// gives 1.5.
float Input::referenceScale() {
    return static_cast<float>(std::max(Screen::height(), 1)) / kReferenceHeight;
}

ButtonState Input::key(Key key) {
    return Devices().keyboard.button(static_cast<int>(key));
}

ButtonState Input::pointerButton(PointerButton button) {
    return Devices().mouse.button(static_cast<int>(button));
}

Vec2 Input::pointerPosition() {
    return Devices().pointer.position;
}

Vec2 Input::pointerDelta() {
    return {MouseAxis(PointerAxis::MotionX), MouseAxis(PointerAxis::MotionY)};
}

float Input::wheel() {
    return MouseAxis(PointerAxis::Wheel);
}

bool Input::pointerIsPresent() {
    return Devices().pointer.present;
}

bool Input::pointerIsFinger() {
    return Devices().pointer.isFinger;
}

bool Input::mouseInUse() {
    const InputDevices& devices = Devices();
    // Null, as after a pad is disconnected, leaves the answer to whether a finger drove the
    // pointer last.
    const bool nothingElseUsed = devices.lastActive == nullptr || devices.lastActive == &devices.mouse;
    return nothingElseUsed && !devices.pointer.isFinger;
}

int Input::fingerCount() {
    return Devices().pointer.fingerCount;
}

void Input::setFingerDrivesPointer(bool drives) {
    Devices().pointer.followsFingers = drives;
}

void Input::setTextEntry(bool on) {
    InputDevices::SetTextEntry(on);
}

const std::string& Input::typedText() {
    return Devices().typedText;
}

std::span<const Key> Input::typedKeys() {
    return Devices().typedKeys;
}

}  // namespace Platform
