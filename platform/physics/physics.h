#pragma once

#include <limits>
#include <optional>

#include "platform/physics/collider.h"

namespace Platform::Physics {

/// The nearest of all enabled `Collider`s, triggers included, that the ray enters.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());

/// Units a second squared, for every `Body`. It outlasts the scene that set it.
Vec3 gravity();
void setGravity(Vec3 gravity);
/// The same for every `Body2D`.
Vec2 gravity2D();
void setGravity2D(Vec2 gravity);

}  // namespace Platform::Physics
