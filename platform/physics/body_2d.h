/*
 * Gives the motion state held by BodyBase a two-dimensional interface and assigns the body to the
 * Flat simulation.
 */
#pragma once

#include "platform/physics/body_base.h"

namespace Platform {

/// A body among `Collider2D`s.
class Body2D : public BodyBase {
public:
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    /// Radians a second.
    float angularVelocity() const { return spin; }
    void setAngularVelocity(float velocity) { spin = velocity; }

    // Dropped while the body is kinematic or disabled.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force) { Push(force, mode); }

    Space space() const override { return Space::Flat; }
};

}  // namespace Platform
