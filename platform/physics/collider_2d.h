#pragma once

#include "platform/physics/collider_base.h"

namespace Platform {

/// A shape in the picture plane, for which depth does not count.
class Collider2D : public ColliderBase {
public:
    static void Describe(Type<Collider2D>& type);

    Vec2 center;

    /// Whether the world point lies in the shape or on its edge. A disabled collider holds nothing.
    bool Contains(Vec2 point) const;

    Bounds bounds() const override;
    Space space() const override { return Space::Flat; }
    BodyBase* body() const override;

protected:
    Vec2 ToWorld(Vec2 local) const { return node().TransformPoint({center + local, 0}); }
};

/// `BoxCollider2D: [200, 80]`. With no size it fits the node's sprite.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);

    Vec2 size;

    Outline outline() const override;
};

/// `CircleCollider2D: 40`. With no radius it fits the node's sprite.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);

    float radius = 0;

    Outline outline() const override;
};

/// `PolygonCollider2D: [[0, 0], [90, 0], [40, 70]]`. It may be concave, but its edges must not cross.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Type<PolygonCollider2D>& type);

    std::vector<Vec2> points;

    Outline outline() const override;
};

}  // namespace Platform
