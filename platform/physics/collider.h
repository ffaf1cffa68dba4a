#pragma once

#include <optional>

#include "platform/physics/collider_base.h"

namespace Platform {

class Collider;

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

/// A solid in space. Its queries are truly three-dimensional, and it meets only what lies at the same depth.
class Collider : public ColliderBase {
public:
    /// Where the ray enters the solid. A ray that starts inside misses, and so does any at a disabled collider.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance);
    /// The point itself when it lies inside.
    virtual Vec3 ClosestPoint(Vec3 point) const = 0;

    Space space() const override { return Space::Deep; }
    BodyBase* body() const override;

protected:
    /// How far along the ray's line it enters the solid; negative when that lies behind its origin.
    virtual std::optional<float> EntryDistance(const Ray& ray) const = 0;
};

}  // namespace Platform
