#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/vector.h"

namespace Platform {

/// The Delaunay triangulation of points in a plane, for blending values that are given at those points.
class Triangulation {
public:
    /// Indices into the points, anticlockwise.
    using Triangle = std::array<int, 3>;

    /// A place inside a triangle.
    struct Location {
        Triangle corners;
        Vec3 weights;  ///< one for each corner; they add up to 1

        /// Blends `valueAt(index)` over the three corners.
        template <class ValueAt>
        auto Blend(ValueAt valueAt) const {
            return valueAt(corners[0]) * weights.x + valueAt(corners[1]) * weights.y + valueAt(corners[2]) * weights.z;
        }
    };

    Triangulation() = default;
    /// A repeated point counts once, under its first index. Points on one line give no triangles.
    explicit Triangulation(std::vector<Vec2> points);

    std::span<const Vec2> points() const { return points_; }
    std::span<const Triangle> triangles() const { return triangles_; }

    /// The first triangle that holds the point, edges included.
    std::optional<Location> Locate(Vec2 point) const;

private:
    void Sweep();
    bool FlipOneEdge();

    std::vector<Vec2> points_;
    std::vector<Triangle> triangles_;
};

}  // namespace Platform
