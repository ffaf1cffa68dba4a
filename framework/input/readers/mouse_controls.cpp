/*
 * Answers questions about the pointer straight from the engine's state and, while
 * onMouseInputEvent has listeners, raises the same facts as events in every frame. Buttons and
 * position are read afresh on each call, so no state is kept between frames.
 */
#include "framework/input/readers/mouse_controls.h"

#include "platform/input/input.h"
#include "platform/scene/type.h"
#include "platform/ui/events/ui_events.h"

namespace Tarnwick::Controls {
namespace {

ButtonState StateOf(MouseButton button) {
    // The cast carries the number over unchanged, so MouseButton and PointerButton must give the
    // same button the same value.
    return Input::pointerButton(static_cast<PointerButton>(button));
}

}  // namespace

PLATFORM_TYPE(MouseControls, Component);
PLATFORM_TYPE(MouseControlWrapper, Component);

void MouseControls::Describe(Type<MouseControls>& type) {
    type.Field("debug", &MouseControls::debug);
}

void MouseControlWrapper::Describe(Type<MouseControlWrapper>& type) {
    type.Field("mouseCntrl", &MouseControlWrapper::mouseCntrl);
}

Vec3 MouseControls::MousePosition() const {
    const Vec2 position = Input::pointerPosition();
    if (debug) Log::Info("{} ({:.2f}, {:.2f}, 0.00)", name(), position.x, position.y);
    return {position, 0};
}

bool MouseControls::IsDown(MouseButton button) const {
    return StateOf(button).held;
}

bool MouseControls::IsClickDown(MouseButton button) const {
    return StateOf(button).pressed;
}

bool MouseControls::IsClickUp(MouseButton button) const {
    const bool released = StateOf(button).released;
    if (released) Log::Info("{} up ", EnumName(button));
    return released;
}

void MouseControls::OnEnable() {
    UiEvents::Get().enabled = true;
}

void MouseControls::OnFrame() {
    // With no listener the buttons are not polled here, so this path does not write the log line
    // in IsClickUp either.
    if (onMouseInputEvent.empty()) return;
    for (const MouseButton button : EnumValues<MouseButton>()) {
        // If one button has several flags set in a frame, listeners hear down, then press, then
        // up.
        if (IsClickDown(button)) onMouseInputEvent({button, EventType::OnClickDown});
        if (IsDown(button)) onMouseInputEvent({button, EventType::OnPress});
        if (IsClickUp(button)) onMouseInputEvent({button, EventType::OnClickUp});
    }
}

}  // namespace Tarnwick::Controls
