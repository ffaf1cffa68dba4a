#pragma once

#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace Platform {

class BodyBase;

/// The two worlds. Both move in the picture plane, but what is in one never meets what is in the other.
enum class Space { Flat, Deep };

/// A shape as the picture plane sees it, in world units.
struct Outline {
    enum class Kind { Circle, Hull, Polygon };

    Kind kind = Kind::Polygon;
    /// A circle's centre; up to eight points whose convex hull is meant; or a polygon's corners in order.
    std::vector<Vec2> points;
    float radius = 0;
};

/// What `Collider` and `Collider2D` share. A collider answers queries from its node's present pose, and costs nothing
/// per frame unless a body of its world is enabled.
class ColliderBase : public Component {
public:
    static void Describe(Type<ColliderBase>& type);

    /// Reports overlaps and stops nothing.
    bool isTrigger = false;
    /// Answers queries, but bodies pass through it unnoticed.
    bool pickOnly = false;
    float friction = 0.6f;
    float bounce = 0;

    /// The world box round the shape. It is valid on an inactive node too.
    virtual Bounds bounds() const = 0;
    virtual Outline outline() const = 0;
    virtual Space space() const = 0;
    /// The body that this shape is part of: the nearest of its world on this node or above. Null for a fixed shape.
    virtual BodyBase* body() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// What a shape with no size of its own fits: the sprite on its node, in the node's space; else a unit box.
    Bounds pictureBox() const;
};

}  // namespace Platform
