#pragma once

#include "framework/core/prelude.h"
#include "platform/cameras/impulse.h"

namespace Cambrel {

/// Shakes the camera. The forms that give a velocity and no place, or nothing at all, also vibrate the device.
class VeskCambrelImpulseSource : public Platform::Component {
public:
    using Vec3 = Platform::Vec3;

    static void Describe(Platform::Type<VeskCambrelImpulseSource>& type);

    Platform::ImpulseDefinition m_ImpulseDefinition;
    Vec3 m_DefaultVelocity{0, -1, 0};

    void GenerateImpulse() { GenerateImpulseWithVelocity(m_DefaultVelocity); }
    void GenerateImpulse(Vec3 velocity) { GenerateImpulseWithVelocity(velocity); }
    void GenerateImpulse(float force) { GenerateImpulseWithForce(force); }
    void GenerateImpulseAt(Vec3 position, Vec3 velocity) { GenerateImpulseAtPositionWithVelocity(position, velocity); }

    void GenerateImpulseWithVelocity(Vec3 velocity);
    void GenerateImpulseWithForce(float force);
    void GenerateImpulseAtPositionWithVelocity(Vec3 position, Vec3 velocity);
    void Vibrate();
};

}  // namespace Cambrel
