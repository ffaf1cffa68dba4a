#pragma once

#include <optional>

#include "framework/core/prelude.h"

namespace Tarnwick::Controls {

/// Also known as `GamepadInputByLayer::StickDirections`.
PLATFORM_ENUM(StickDirections, Left, Up, Right, Down, DownLeft, UpLeft, UpRight, DownRight);

/// The signs of a direction's x and y. Throws `std::out_of_range` for a value outside the enumeration.
Vec2 SignsOf(StickDirections direction);

/// The unit step along the axis the stick favours, when it is pushed further than `threshold` along that axis.
/// An exact diagonal counts as vertical.
std::optional<Vec2> MainDirection(Vec2 stick, float threshold);

}  // namespace Tarnwick::Controls
