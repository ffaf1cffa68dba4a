#pragma once

#include "platform/physics/collider.h"

namespace Platform {

/// A ball, which moves as a disc: `SphereCollider: 40`. It grows with the largest of its node's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    Vec3 center;
    float radius = 0.5f;

    Bounds bounds() const override;
    Outline outline() const override;
    Vec3 ClosestPoint(Vec3 point) const override;

protected:
    std::optional<float> EntryDistance(const Ray& ray) const override;

private:
    Vec3 worldCenter() const { return node().TransformPoint(center); }
    float worldRadius() const;
};

}  // namespace Platform
