#pragma once

#include <vector>

#include "platform/math/geometry.h"

namespace Platform {

/// The corners of a closed shape, in either direction.
using GroundShape = std::vector<Vec2>;

/// The ground that can be walked on: the union of some outlines, less the holes.
struct WalkableArea {
    /// A stretch of a horizontal line.
    struct Run {
        float left = 0;
        float right = 0;
    };

    std::vector<GroundShape> outlines;
    std::vector<GroundShape> holes;

    Rect bounds() const;
    /// The walkable stretches at this height, from left to right.
    std::vector<Run> RunsAt(float y) const;
    /// The area roughly, as horizontal strips no higher than `maxHeight`.
    std::vector<Rect> Strips(float maxHeight) const;
};

}  // namespace Platform
