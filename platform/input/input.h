#pragma once

#include <span>
#include <string>

#include "platform/input/button_state.h"
#include "platform/input/elements.h"
#include "platform/math/vector.h"

namespace Platform {

/// The devices as they stand this frame. Named, rebindable actions are read from an `InputPlayer`.
///
/// Screen positions are pixels from the bottom left. The mouse and the first finger drive one pointer.
class Input {
public:
    static ButtonState key(Key key);

    static ButtonState pointerButton(PointerButton button = PointerButton::Primary);
    static Vec2 pointerPosition();
    /// Pixels moved since the last frame.
    static Vec2 pointerDelta();
    /// Notches turned this frame, away from the player being positive.
    static float wheel();
    /// False while the mouse is outside the window, and from the frame after a finger lifted.
    static bool pointerIsPresent();
    /// Whether a finger, not the mouse, drove the pointer last.
    static bool pointerIsFinger();
    /// Whether the device used last is a real mouse. Its pointer must then stay visible.
    static bool mouseInUse();

    static int fingerCount();
    /// On by default; when off, fingers are only counted.
    static void setFingerDrivesPointer(bool drives);

    /// Starts or ends text entry, which brings up the on-screen keyboard where there is one.
    static void setTextEntry(bool on);
    /// The UTF-8 text typed this frame.
    static const std::string& typedText();
    /// The keys that went down or auto-repeated this frame, for editing text.
    static std::span<const Key> typedKeys();
};

}  // namespace Platform
