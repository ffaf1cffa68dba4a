/*
 * Tests points against polygons and cuts polygons into triangles, all by the sign of one cross
 * product. Containment and convexity work for either order of corners, but the ear test needs them
 * counter-clockwise, so `Triangles` turns them round first if necessary.
 */
#include "platform/physics/polygon.h"

#include <algorithm>

namespace Platform::Polygon {
namespace {

/// Positive when going from `a` by `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // This is twice the signed area of the triangle: (0, 0), (2, 0), (0, 2) gives 4.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::array<Vec2, 3> CornerAt(std::span<const Vec2> corners, std::size_t i) {
    return {corners[i], corners[(i + 1) % corners.size()], corners[(i + 2) % corners.size()]};
}

/// Whether the corner can be cut off a counter-clockwise polygon without cutting anything else.
bool IsEar(std::span<const Vec2> corners, const std::array<Vec2, 3>& ear) {
    // The ear's own corners lie on its edge, which counts as inside, so without the first test
    // they would rule out every ear.
    const auto intrudes = [&](Vec2 point) { return std::ranges::count(ear, point) == 0 && Contains(ear, point); };
    // A straight corner, with a turn of 0, is allowed too, so that it can be cut off as a flat
    // triangle.
    return Turn(ear[0], ear[1], ear[2]) >= 0 && std::ranges::none_of(corners, intrudes);
}

}  // namespace

bool Contains(std::span<const Vec2> corners, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        const float turn = Turn(a, b, point);
        // The point is on the line through `a` and `b`, and lies between them when the directions
        // to the two do not agree.
        if (turn == 0 && glm::dot(point - a, point - b) <= 0) return true;
        // A corner level with the point counts as below it, so two edges that meet there are not
        // both counted when the outline merely passes through.
        const bool crossesLevel = (a.y > point.y) != (b.y > point.y);
        // Only edges to the right of the point count; an odd number of them means inside.
        if (crossesLevel && (turn > 0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
}

bool IsConvex(std::span<const Vec2> corners) {
    bool left = false;
    bool right = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto [a, b, c] = CornerAt(corners, i);
        left = left || Turn(a, b, c) > 0;
        right = right || Turn(a, b, c) < 0;
    }
    return !(left && right);
}

std::vector<std::array<Vec2, 3>> Triangles(std::vector<Vec2> corners) {
    float area = 0;
    // The fan's signed areas add up to twice that of the polygon, even when it is concave; a
    // negative sum means clockwise.
    for (std::size_t i = 2; i < corners.size(); ++i) area += Turn(corners[0], corners[i - 1], corners[i]);
    if (area < 0) std::ranges::reverse(corners);

    std::vector<std::array<Vec2, 3>> triangles;
    for (std::size_t i = 0; corners.size() >= 3 && i < corners.size();) {
        const auto ear = CornerAt(corners, i);
        if (IsEar(corners, ear)) {
            triangles.push_back(ear);
            // The ear's tip is its middle corner, hence i + 1. Cutting it changes the neighbouring
            // corners, so the search starts over.
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>((i + 1) % corners.size()));
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

}  // namespace Platform::Polygon
