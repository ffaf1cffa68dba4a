/*
 * Finds the nearest solid along a ray by trying each enabled collider, and passes gravity on to
 * the simulation of either space.
 */
#include "platform/physics/physics.h"

#include "platform/physics/simulation/simulation.h"
#include "platform/scene/roster.h"

namespace Platform {

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    std::optional<RayHit> nearest;
    for (ColliderBase* collider : Roster<ColliderBase>::members()) {
        // The cast below relies on this check, as `Deep` is the space that `Collider` reports.
        if (collider->space() != Space::Deep) continue;
        const auto hit = static_cast<Collider*>(collider)->Raycast(ray, maxDistance);
        // At equal distances the one found first stays.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

Vec3 Physics::gravity() {
    return {Simulation::Of(Space::Deep).gravity, 0};
}

void Physics::setGravity(Vec3 gravity) {
    // Only x and y are kept: setting (0, -9, 5) reads back as (0, -9, 0).
    Simulation::Of(Space::Deep).gravity = gravity;
}

Vec2 Physics::gravity2D() {
    return Simulation::Of(Space::Flat).gravity;
}

void Physics::setGravity2D(Vec2 gravity) {
    Simulation::Of(Space::Flat).gravity = gravity;
}

}  // namespace Platform
