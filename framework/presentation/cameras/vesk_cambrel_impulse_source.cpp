/*
 * Camera impulses are raised through one ImpulseDefinition, which wants a place and a velocity.
 * The overloads all end in GenerateImpulseAtPositionWithVelocity, after filling in the node's
 * position, the default velocity or both where the caller gave none.
 */
#include "framework/presentation/cameras/vesk_cambrel_impulse_source.h"

#include "platform/scene/type.h"
#include "platform/services/vibration.h"

namespace Cambrel {

using namespace Platform;

PLATFORM_TYPE(VeskCambrelImpulseSource, Component);

void VeskCambrelImpulseSource::Describe(Type<VeskCambrelImpulseSource>& type) {
    // GenerateImpulse is overloaded, so a lambda picks the form without arguments; a bare member
    // pointer would be ambiguous.
    type.Field("m_ImpulseDefinition", &VeskCambrelImpulseSource::m_ImpulseDefinition)
        .Field("m_DefaultVelocity", &VeskCambrelImpulseSource::m_DefaultVelocity)
        .Operation("GenerateImpulse", [](VeskCambrelImpulseSource& source) { source.GenerateImpulse(); })
        .Operation("GenerateImpulseWithForce", &VeskCambrelImpulseSource::GenerateImpulseWithForce)
        .Operation("Vibrate", &VeskCambrelImpulseSource::Vibrate);
}

void VeskCambrelImpulseSource::GenerateImpulseWithVelocity(Vec3 velocity) {
    Vibrate();
    GenerateImpulseAt(node().position(), velocity);
}

void VeskCambrelImpulseSource::GenerateImpulseWithForce(float force) {
    // The force scales the default velocity: 2 turns (0, -1, 0) into (0, -2, 0).
    GenerateImpulseAt(node().position(), m_DefaultVelocity * force);
}

void VeskCambrelImpulseSource::GenerateImpulseAtPositionWithVelocity(Vec3 position, Vec3 velocity) {
    m_ImpulseDefinition.Raise(position, velocity);
}

void VeskCambrelImpulseSource::Vibrate() {
    Vibration::current().Pulse();
}

}  // namespace Cambrel
