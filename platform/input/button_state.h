#pragma once

namespace Platform {

/// What a button is doing. The answer stays the same for a whole frame.
struct ButtonState {
    bool held = false;      ///< Also true in the frame it was pressed.
    bool pressed = false;   ///< It went down this frame.
    bool released = false;  ///< It came up this frame.

    /// The state that follows from being down or not in the last frame and in this one.
    static constexpr ButtonState Between(bool wasDown, bool isDown) {
        return {.held = isDown, .pressed = isDown && !wasDown, .released = wasDown && !isDown};
    }
};

}  // namespace Platform
