/*
 * Registers Body and implements its blast, which weakens linearly from the centre outwards.
 */
#include "platform/physics/body.h"

#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(Body, BodyBase);

void Body::AddBlast(float force, Vec3 center, float radius, ForceMode mode) {
    const Vec3 offset = position() - center;
    const float share = 1 - InverseLerp(0, radius, glm::length(offset));
    // At the exact centre there is no direction to normalise.
    const Vec3 away = offset == Vec3() ? kUp : Normalized(offset);
    AddForce(away * force * share, mode);
}

}  // namespace Platform
