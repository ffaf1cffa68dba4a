/*
 * Keeps the motion state shared by both kinds of body. Enabling adds a body to the simulation of
 * its space; Push gathers impulses, and disabling discards them.
 */
#include "platform/physics/body_base.h"

#include "platform/physics/simulation/simulation.h"
#include "platform/scene/type.h"
#include "platform/time/time.h"

namespace Platform {

void BodyBase::Describe(Type<BodyBase>& type) {
    type.Field("mass", &BodyBase::mass)
        .Field("inertia", &BodyBase::inertia)
        .Field("drag", &BodyBase::drag)
        .Field("angularDrag", &BodyBase::angularDrag)
        .Field("gravityScale", &BodyBase::gravityScale)
        .Field("upright", &BodyBase::upright)
        .Field("kinematic", &BodyBase::kinematic)
        .Field("velocity", &BodyBase::velocity_)
        .Operation("SetKinematic", [](BodyBase& body, bool on) { body.kinematic = on; });
}
PLATFORM_TYPE(BodyBase, Component);

Vec3 BodyBase::position() const {
    const Vec3 read = node().position();
    // The exact place holds only while the node still reads as the rounded one; once something
    // else moves the node, its own position counts.
    return landing && landing->rounded == read ? landing->exact : read;
}

void BodyBase::OnEnable() {
    Simulation::Of(space()).Add(*this);
}

void BodyBase::OnDisable() {
    Simulation::Of(space()).Remove(*this);
    impulse = offCentreImpulse = {};
    turningImpulse = 0;
    target.reset();
}

void BodyBase::Push(Vec2 force, ForceMode mode, std::optional<Vec2> worldPoint) {
    // The sum is not finite if either part is NaN or infinite, so one test covers both.
    if (kinematic || !activeAndEnabled() || !std::isfinite(force.x + force.y)) return;
    // Brings the modes to an impulse: Force is multiplied by the step, VelocityChange by the mass
    // and Acceleration by both.
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) force *= Time::kPhysicsStep;
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) force *= mass;
    impulse += force;
    if (!worldPoint) return;
    const Vec2 arm = *worldPoint - Vec2(node().position());
    // The turning effect about the node's position: an arm of (2, 0) with a force of (0, 3) adds
    // 6.
    turningImpulse += arm.x * force.y - arm.y * force.x;
    offCentreImpulse += force;
}

}  // namespace Platform
