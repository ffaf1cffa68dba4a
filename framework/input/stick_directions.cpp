/*
 * Turns named stick directions into signs, and a raw stick position into one step along its
 * stronger axis.
 */
#include "framework/input/stick_directions.h"

#include <cmath>
#include <stdexcept>

namespace Tarnwick::Controls {

Vec2 SignsOf(StickDirections direction) {
    switch (direction) {
        case StickDirections::Left: return {-1, 0};
        case StickDirections::Up: return {0, 1};
        case StickDirections::Right: return {1, 0};
        case StickDirections::Down: return {0, -1};
        case StickDirections::DownLeft: return {-1, -1};
        case StickDirections::UpLeft: return {-1, 1};
        case StickDirections::UpRight: return {1, 1};
        case StickDirections::DownRight: return {1, -1};
    }
    // Reached only by a value that is no enumerator, since each case returns.
    throw std::out_of_range("Invalid enum input " + EnumName(direction));
}

std::optional<Vec2> MainDirection(Vec2 stick, float threshold) {
    const int axis = std::abs(stick.x) > std::abs(stick.y) ? 0 : 1;
    // A push of exactly the threshold gives nothing. With threshold 0.5, (-0.8, 0.3) gives (-1,
    // 0).
    if (std::abs(stick[axis]) <= threshold) return std::nullopt;
    Vec2 step(0);
    step[axis] = stick[axis] > 0 ? 1 : -1;
    return step;
}

}  // namespace Tarnwick::Controls
