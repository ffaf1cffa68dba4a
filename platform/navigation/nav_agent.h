#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Platform {

class NavSurface;

/// Moves its node over a `NavSurface`: along a path to a destination, or by a velocity written each frame.
class NavAgent : public Component {
public:
    static void Describe(Type<NavAgent>& type);

    float speed = 300;
    float acceleration = 4000;  ///< also for braking
    float radius = 25;
    /// An agent steps round the others whose number is not higher than its own.
    int avoidancePriority = 50;
    /// How far from a surface a warp or a destination may lie.
    float snapDistance = 150;
    /// Holds the agent where it is and keeps its path.
    bool stopped = false;

    /// Never while it is disabled.
    bool isOnMesh() const;
    /// Puts the agent, enabled or not, on the nearest ground and drops its path. With no ground near it goes to the
    /// very point, is off the mesh, and the answer is false.
    bool Warp(Vec3 point);

    /// Finds the path inside the call. False when the agent or the point is off the mesh.
    bool SetDestination(Vec3 point);
    /// The agent's own place when it has none.
    Vec3 destination() const;
    /// Until the agent has arrived.
    bool hasPath() const { return !corners.empty(); }
    void ClearPath() { corners.clear(); }
    float remainingDistance() const;
    /// The next corner of the path.
    Vec3 steeringTarget() const;

    Vec3 velocity() const { return {velocity_, 0}; }
    /// Holds for one frame; after that the agent brakes, or goes on along its path.
    void setVelocity(Vec3 velocity);

    /// One frame's movement; the navigation service calls it.
    void Advance();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 place() const { return node().position(); }
    void MoveTo(Vec2 point);
    void Coast(float seconds);
    void FollowPath(float seconds);
    void WalkCorners(float distance);
    Vec2 Sidestep(Vec2 heading) const;

    Ref<NavSurface> surface;
    std::vector<Vec2> corners;
    Vec3 destination_{0};
    Vec2 velocity_{0};
    bool velocityWritten = false;
};

}  // namespace Platform
