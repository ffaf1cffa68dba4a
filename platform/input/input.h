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
///
/// How far or how fast a gesture must go is given in reference pixels: pixels of a screen `kReferenceHeight` high,
/// scaled by the real screen's height. A swipe written in them covers the same share of the picture in any window.
class Input {
public:
    /// The height at which a reference pixel is a screen pixel: that of the default window.
    static constexpr float kReferenceHeight = 720;
    /// Screen pixels in one reference pixel.
    static float referenceScale();
    /// A distance or a speed in screen pixels, in reference pixels.
    static float ToReference(float pixels) { return pixels / referenceScale(); }
    /// A distance or a speed in reference pixels, in screen pixels.
    static float FromReference(float referencePixels) { return referencePixels * referenceScale(); }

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
