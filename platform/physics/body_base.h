#pragma once

#include <optional>

#include "platform/physics/collider_base.h"

namespace Platform {

/// `Force` and `Acceleration` last for one physics step; `Impulse` and `VelocityChange` are a kick. The second of each
/// pair ignores the mass.
PLATFORM_ENUM(ForceMode, Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5);

/// What `Body` and `Body2D` share: a node that physics moves in the picture plane and turns about z. Its shape is the
/// colliders on it and below it; with none it is a point. Setting the node's pose puts the body there at once.
class BodyBase : public Component {
public:
    static void Describe(Type<BodyBase>& type);

    float mass = 1;
    /// Resistance to turning, in mass times units squared; 0 takes it from the shape.
    float inertia = 0;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    /// Never turns.
    bool upright = false;
    /// Moves only as it is told to, and pushes others aside.
    bool kinematic = false;

    /// The node's position, but exactly the target after `MoveTo`, whatever its parent's pose rounds it to.
    Vec3 position() const;
    /// Goes there during the next step. A kinematic body carries along what rests on it.
    void MoveTo(Vec3 position) { target = position; }

    virtual Space space() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Forces add up until the next step. A kinematic body ignores them.
    void Push(Vec2 force, ForceMode mode, std::optional<Vec2> worldPoint = {});

    Vec2 velocity_;
    float spin = 0;  // radians a second

private:
    friend class SimulatedBody;

    /// Where the last step left the body, and what its node then read.
    struct Landing {
        Vec3 exact;
        Vec3 rounded;
    };

    Vec2 impulse;
    float turningImpulse = 0;  // about the node's origin
    Vec2 offCentreImpulse;     // the part of `impulse` that was not aimed at the centre of mass
    std::optional<Vec3> target;
    std::optional<Landing> landing;
};

}  // namespace Platform
