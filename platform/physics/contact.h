#pragma once

#include "platform/physics/body_base.h"

namespace Platform {

/// Two colliders that touch or overlap, as one of them sees it.
struct Contact {
    ColliderBase& own;
    ColliderBase& other;
    /// Of the other as seen from this one, before the step.
    Vec2 relativeVelocity;

    Node& otherNode() const { return other.node(); }
    /// The other's `Body` or `Body2D`; null when it has none of that kind.
    template <class BodyKind>
    BodyKind* otherBody() const {
        return dynamic_cast<BodyKind*>(other.body());
    }
};

/// An enabled component that derives from this hears of the colliders on its node, and of those of its node's body.
/// It is told after the step, so it may change anything. "Stay" comes on every step after the one that began it. No
/// "end" is sent for a collider that was disabled, deactivated or destroyed.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    /// Two solids, at least one of them on a body that is not kinematic.
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

    /// A trigger and any other collider, at least one of them on a body. Both hear of it.
    virtual void OnOverlapBegin(const Contact&) {}
    virtual void OnOverlapStay(const Contact&) {}
    virtual void OnOverlapEnd(const Contact&) {}
};

}  // namespace Platform
