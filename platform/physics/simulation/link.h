#pragma once

#include "platform/math/vector.h"

class b2Body;
class b2Joint;
struct b2JointDef;

namespace Platform {

/// The solver's side of a joint: the constraints that it can ask for between its own body and the other. Anchors are in
/// each body's frame, in units; angles are radians. It must go before either body does.
class Link {
public:
    Link(b2Body& own, b2Body& other) : own(own), other(other) {}
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link();

    bool Joins(const b2Body& a, const b2Body& b) const { return &a == &own && &b == &other; }
    bool Holds(const b2Body& body) const { return &body == &own || &body == &other; }

    Vec2 ToOwn(Vec2 world) const;
    Vec2 ToOther(Vec2 world) const;
    /// Of the own body, counted from the other's.
    float angle() const;

    /// Whether it has a lasting constraint. Making another replaces it.
    bool made() const { return joint != nullptr; }
    void Weld(Vec2 ownAnchor, Vec2 otherAnchor, float angle);
    /// Turns the weld's angle into a spring. The solver integrates it implicitly, so no stiffness upsets it.
    void SoftenWeld(float spring, float damper);
    void Pin(Vec2 ownAnchor, Vec2 otherAnchor);
    /// Keeps the anchor within `length` of a point that may move from step to step.
    void Hang(Vec2 ownAnchor, Vec2 worldPoint, float length);
    /// For this step, pulls the two anchors back towards being `limit` apart.
    void PullWithin(Vec2 ownAnchor, Vec2 otherAnchor, float limit, float spring, float damper);

private:
    void Make(b2JointDef& definition, b2Body& from);

    b2Body& own;
    b2Body& other;
    b2Body* peg = nullptr;  // what a rope hangs from
    b2Joint* joint = nullptr;
};

}  // namespace Platform
