#pragma once

#include <optional>

#include "platform/physics/body_base.h"

namespace Platform {

class Link;

/// Ties the body on its node to another of the same world, or to the stage. It takes the poses that the two have at its
/// first step as the ones to keep, and rests while either is disabled or gone. Joined bodies do not collide.
class Joint : public Component {
public:
    static void Describe(Type<Joint>& type);

    /// None ties it to the stage.
    Ref<BodyBase> connectedBody;

    /// The body that the joint holds.
    virtual BodyBase* body() const;
    /// Called before each step, to make or tune the solver's constraint.
    virtual void Apply(Link& link) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// How the two bodies lay to each other at first.
    struct Rest {
        Vec2 ownAnchor;
        Vec2 otherAnchor;
        float angle = 0;
    };
    /// `anchor` is a point of this node.
    const Rest& RestAt(const Link& link, Vec3 anchor = {});

private:
    std::optional<Rest> rest;
};

/// Holds the two bodies together as one. It never breaks.
class FixedJoint : public Joint {
public:
    void Apply(Link& link) override;
};

/// Lets the body swing about a point, with a spring that may be changed at any time.
class HingeJoint : public Joint {
public:
    static void Describe(Type<HingeJoint>& type);

    Vec3 anchor;
    /// Torque for each radian away from the target, and for each radian a second.
    float spring = 0;
    float damper = 0;
    /// Degrees from the first pose.
    float targetAngle = 0;

    void Apply(Link& link) override;

private:
    float appliedTarget = 0;
    bool appliedSprung = false;
};

/// Lets the body drift up to `limit` from its place beside the other, and beyond that pulls it back by a spring.
class TetherJoint : public Joint {
public:
    static void Describe(Type<TetherJoint>& type);

    float limit = 0;
    /// Force for each unit beyond the limit, and for each unit a second.
    float spring = 0;
    float damper = 0;

    void Apply(Link& link) override;
};

}  // namespace Platform
