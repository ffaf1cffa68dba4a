#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/math/vector.h"

/// Polygons whose edges do not cross, given by their corners in either order.
namespace Platform::Polygon {

/// Its edge counts as inside.
bool Contains(std::span<const Vec2> corners, Vec2 point);
bool IsConvex(std::span<const Vec2> corners);
/// Triangles that together cover it exactly.
std::vector<std::array<Vec2, 3>> Triangles(std::vector<Vec2> corners);

}  // namespace Platform::Polygon
