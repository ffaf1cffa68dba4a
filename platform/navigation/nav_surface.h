#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/navigation/walkable_area.h"
#include "platform/scene/component.h"

namespace Platform {

class NavMesh;

/// The ground of a stage. It lies in the picture plane at its node's depth, and is built once, when it is created, from
/// its outline and the box colliders below it.
class NavSurface : public Component {
public:
    /// A place on a surface.
    struct Spot {
        NavSurface* surface = nullptr;
        Vec3 point;
    };

    static void Describe(Type<NavSurface>& type);

    NavSurface();
    ~NavSurface() override;

    GroundShape outline;  ///< in the node's space, as are the holes; two points give a rectangle
    std::vector<GroundShape> holes;
    float cellSize = 5;

    /// The nearest point of any enabled surface, measured in the picture plane.
    static std::optional<Spot> Nearest(Vec3 point, float maxDistance);

    /// The outline and the holes in the world, without the box colliders.
    WalkableArea outlinedArea() const;
    /// Null when there is nothing to walk on.
    const NavMesh* mesh() const { return mesh_.get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Before the agents look for it.
    int executionOrder() const override { return -10; }

private:
    WalkableArea wholeArea() const;

    std::unique_ptr<NavMesh> mesh_;
};

}  // namespace Platform
