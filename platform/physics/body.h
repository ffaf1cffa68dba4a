#pragma once

#include "platform/physics/body_base.h"

namespace Platform {

/// A body among `Collider`s. It keeps its depth: the z of a velocity or a force is ignored, as are x and y of a spin.
class Body : public BodyBase {
public:
    Vec3 velocity() const { return {velocity_, 0}; }
    void setVelocity(Vec3 velocity) { velocity_ = velocity; }
    /// Radians a second.
    Vec3 angularVelocity() const { return {0, 0, spin}; }
    void setAngularVelocity(Vec3 velocity) { spin = velocity.z; }

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force) { Push(force, mode); }
    void AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force) { Push(force, mode, worldPoint); }
    /// Pushes away from `center`, less with distance and not at all from `radius` on.
    void AddBlast(float force, Vec3 center, float radius, ForceMode mode = ForceMode::Force);

    Space space() const override { return Space::Deep; }
};

}  // namespace Platform
