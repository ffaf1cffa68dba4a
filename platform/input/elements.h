#pragma once

#include "platform/core/enum.h"

namespace Platform {

// clang-format off
/// A key by its place on the keyboard, whatever is printed on it. The values are the USB usage ids.
PLATFORM_ENUM(Key,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
    Semicolon = 51, Apostrophe, Grave, Comma, Period, Slash, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Insert = 73, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    KeypadMinus = 86, KeypadPlus, KeypadEnter,
    LeftControl = 224, LeftShift, LeftAlt, RightControl = 228, RightShift, RightAlt);

/// The buttons of a mouse. A finger counts as the primary button.
PLATFORM_ENUM(PointerButton, Primary, Secondary, Middle);

/// The axes of a mouse: how far it moved this frame.
PLATFORM_ENUM(PointerAxis, MotionX, MotionY, Wheel);

/// The buttons of a pad, named for where they sit.
PLATFORM_ENUM(PadButton,
    South, East, West, North, Select, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    PadUp, PadDown, PadLeft, PadRight);

/// The axes of a pad. Sticks run from -1 to 1 with y up, triggers from 0 to 1.
PLATFORM_ENUM(PadAxis, LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger);
// clang-format on

}  // namespace Platform
