/*
 * Wraps the ray test of each solid with the checks they share, and finds the body that a solid
 * belongs to.
 */
#include "platform/physics/collider.h"

#include "platform/physics/body.h"
#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(Collider, ColliderBase);

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!activeAndEnabled()) return std::nullopt;
    // With a unit direction, `EntryDistance` and `maxDistance` are both in world units, however
    // long the given direction is.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    const auto distance = EntryDistance(unit);
    if (!distance || *distance < 0 || *distance > maxDistance) return std::nullopt;
    return RayHit{this, unit.PointAt(*distance), *distance};
}

BodyBase* Collider::body() const {
    return node().FindAbove<Body>(Search::IncludeInactive);
}

}  // namespace Platform
