/*
 * Tests and grows rectangles and boxes that lie along the axes. The box methods work on the
 * corners from `min()` and `max()`, and those that change a box turn the new corners back into
 * centre and size. They expect sizes that are not negative.
 */
#include "platform/math/geometry.h"

#include <limits>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace Platform {
namespace {

bool NowhereAbove(Vec3 low, Vec3 high) {
    return glm::all(glm::lessThanEqual(low, high));
}

}  // namespace

bool Rect::Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict on every side, so rectangles that merely touch do not overlap.
    return other.max().x > x && other.x < max().x && other.max().y > y && other.y < max().y;
}

bool Bounds::Contains(Vec3 point) const {
    return NowhereAbove(min(), point) && NowhereAbove(point, max());
}

bool Bounds::Intersects(const Bounds& other) const {
    return NowhereAbove(min(), other.max()) && NowhereAbove(other.min(), max());
}

Vec3 Bounds::ClosestPoint(Vec3 point) const {
    return glm::clamp(point, min(), max());
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = min()[axis] - ray.origin[axis];
        const float high = max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // A ray parallel to these faces hits only if it starts between them; dividing by zero
        // could give NaN here.
        if (speed == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        // The inner min and max put the nearer face first whichever way the ray runs. The ray is
        // in the box from the last entry to the first exit.
        enter = std::max(enter, std::min(low / speed, high / speed));
        leave = std::min(leave, std::max(low / speed, high / speed));
    }
    // A negative `leave` means the box lies behind. From 3 in a box spanning 2 to 4, a ray along
    // +x enters at -1 and leaves at 1, so the result is -1.
    return enter <= leave && leave >= 0 ? std::optional(enter) : std::nullopt;
}

void Bounds::Encapsulate(Vec3 point) {
    *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds result{matrix * Vec4(center, 1), Vec3(0)};
    // Sums how far each transformed edge reaches along each axis: a 4 by 2 box turned 90 degrees
    // about z becomes 2 by 4. The matrix must be affine, as w is dropped.
    for (int axis = 0; axis < 3; ++axis) result.size += glm::abs(Vec3(matrix[axis]) * size[axis]);
    return result;
}

}  // namespace Platform
