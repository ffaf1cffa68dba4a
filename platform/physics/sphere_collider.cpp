/*
 * Works out a ball's bounds, outline, nearest point and ray entry from its centre and radius in
 * world space.
 */
#include "platform/physics/sphere_collider.h"

#include "platform/scene/type.h"

namespace Platform {

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius).ShortForm("radius");
}
PLATFORM_TYPE(SphereCollider, Collider);

float SphereCollider::worldRadius() const {
    const Vec3 scale = node().worldScale();
    return radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Bounds SphereCollider::bounds() const {
    return {worldCenter(), Vec3(2 * worldRadius())};
}

Outline SphereCollider::outline() const {
    return {Outline::Kind::Circle, {Vec2(worldCenter())}, worldRadius()};
}

Vec3 SphereCollider::ClosestPoint(Vec3 point) const {
    const Vec3 offset = point - worldCenter();
    // The inside case also covers a point at the very centre, where there is no direction to
    // normalize.
    return glm::length(offset) <= worldRadius() ? point : worldCenter() + Normalized(offset) * worldRadius();
}

std::optional<float> SphereCollider::EntryDistance(const Ray& ray) const {
    const float nearest = glm::dot(worldCenter() - ray.origin, ray.direction);
    const float miss = glm::distance(ray.PointAt(nearest), worldCenter());
    const float reach = worldRadius();
    if (miss > reach) return std::nullopt;
    // Half the chord is taken off the nearest approach: with nearest 5, miss 3 and reach 5 that is
    // 5 - 4 = 1. An origin inside the ball gives a negative distance.
    return nearest - std::sqrt(reach * reach - miss * miss);
}

}  // namespace Platform
