#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/vector.h"

namespace Platform {

struct WalkableArea;

/// A walkable area cut into convex polygons, and the searches over them.
class NavMesh {
public:
    /// Edges follow the area's to within about `cellSize`. Throws when there is nothing to walk on.
    NavMesh(const WalkableArea& area, float cellSize);
    ~NavMesh();

    /// A point of the mesh is its own nearest.
    std::optional<Vec2> Nearest(Vec2 point, float maxDistance) const;
    /// The corners of the way, without `from`. A goal out of reach gives the way to the nearest place within reach.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;
    /// Where a straight move ends when it slides along the edges that it meets.
    Vec2 Slide(Vec2 from, Vec2 to) const;

private:
    struct Polygons;
    std::unique_ptr<Polygons> polygons;
};

}  // namespace Platform
