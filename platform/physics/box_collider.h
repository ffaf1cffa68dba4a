#pragma once

#include "platform/physics/collider.h"

namespace Platform {

/// A box that turns and scales with its node: `BoxCollider: [200, 80]`, one unit deep unless a depth is given.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 center;
    /// With no width and height it fits the node's sprite.
    Vec3 size{0, 0, 1};

    Bounds bounds() const override;
    Outline outline() const override;
    Vec3 ClosestPoint(Vec3 point) const override;

protected:
    std::optional<float> EntryDistance(const Ray& ray) const override;

private:
    Bounds localBox() const;
};

}  // namespace Platform
