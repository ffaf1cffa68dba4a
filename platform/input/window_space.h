#pragma once

#include <cstdint>

#include "platform/math/vector.h"

// The system counts from the top left, the mouse in window points and fingers from 0 to 1.
// The engine counts pixels from the bottom left.

namespace Platform {

/// An unknown window id means a window whose points are pixels.
Vec2 WindowToScreen(std::uint32_t windowId, Vec2 point);
Vec2 FingerToScreen(Vec2 fraction);
Vec2 ScreenToFinger(Vec2 pixel);

}  // namespace Platform
