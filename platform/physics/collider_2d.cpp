/*
 * Turns each flat shape into an outline in world units, from which both the point test and the
 * bounds are derived. A new shape therefore has to supply only `outline()`. Sizes of zero fall
 * back to the sprite's box, and `center` is added to every point on its way to the world.
 */
#include "platform/physics/collider_2d.h"

#include "platform/physics/body_2d.h"
#include "platform/physics/polygon.h"
#include "platform/scene/type.h"

namespace Platform {

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Field("center", &Collider2D::center);
}
PLATFORM_TYPE(Collider2D, ColliderBase);

bool Collider2D::Contains(Vec2 point) const {
    if (!activeAndEnabled()) return false;
    const Outline shape = outline();
    if (shape.kind == Outline::Kind::Circle) return glm::distance(point, shape.points.front()) <= shape.radius;
    // A polygon with no corners holds no point.
    return Polygon::Contains(shape.points, point);
}

Bounds Collider2D::bounds() const {
    const Outline shape = outline();
    const Vec3 origin = node().position();
    // A polygon may have no points, and `front()` below needs one.
    if (shape.points.empty()) return {origin, {}};
    // For a circle this is already the whole box. For the other kinds the radius is 0, so it
    // starts as a single point that the loop widens.
    Bounds box{{shape.points.front(), origin.z}, {2 * shape.radius, 2 * shape.radius, 0}};
    for (Vec2 point : shape.points) box.Encapsulate(Vec3(point, origin.z));
    return box;
}

BodyBase* Collider2D::body() const {
    return node().FindAbove<Body2D>(Search::IncludeInactive);
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
    type.Field("size", &BoxCollider2D::size).ShortForm("size");
}
PLATFORM_TYPE(BoxCollider2D, Collider2D);

Outline BoxCollider2D::outline() const {
    const Bounds box = size == Vec2() ? pictureBox() : Bounds{{}, {size, 0}};
    const Vec2 low = box.min();
    const Vec2 high = box.max();
    // The corners go round the edge in turn, since a polygon outline is read as a ring. Turning
    // happens in `ToWorld`, so the result need not be parallel to the axes.
    return {.points = {ToWorld(low), ToWorld({high.x, low.y}), ToWorld(high), ToWorld({low.x, high.y})}};
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Field("radius", &CircleCollider2D::radius).ShortForm("radius");
}
PLATFORM_TYPE(CircleCollider2D, Collider2D);

Outline CircleCollider2D::outline() const {
    // A set radius passes through the box as its full width, 80 for a radius of 40, so that both
    // cases share the scaling below.
    const Bounds box = radius == 0 ? pictureBox() : Bounds{{}, Vec3(2 * radius)};
    const Vec3 scale = node().worldScale();
    // The circle stays round under uneven scale by taking the larger one, and a mirrored axis
    // counts by its size: a radius of 10 at scale (2, -3) reaches 30.
    const float reach = std::max(box.extents().x, box.extents().y) * std::max(std::abs(scale.x), std::abs(scale.y));
    return {Outline::Kind::Circle, {ToWorld(box.center)}, reach};
}

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
    type.Field("points", &PolygonCollider2D::points).ShortForm("points");
}
PLATFORM_TYPE(PolygonCollider2D, Collider2D);

Outline PolygonCollider2D::outline() const {
    Outline outline;
    for (Vec2 point : points) outline.points.push_back(ToWorld(point));
    return outline;
}

}  // namespace Platform
