/*
 * Turns the settings of each kind of joint into requests to the `Link` it is given before a step.
 * The first `Apply` fixes the anchors and the angle to keep, and later ones reuse them. Welds and
 * pins last from step to step and are made again only when needed, while the tether asks for a new
 * pull each time.
 */
#include "platform/physics/joint.h"

#include "platform/physics/simulation/link.h"
#include "platform/scene/roster.h"
#include "platform/scene/type.h"

namespace Platform {

void Joint::Describe(Type<Joint>& type) {
    type.Field("connectedBody", &Joint::connectedBody).ShortForm("connectedBody");
}
PLATFORM_TYPE(Joint, Component);

BodyBase* Joint::body() const {
    return node().Get<BodyBase>();
}

void Joint::OnEnable() {
    Roster<Joint>::Join(*this);
}

void Joint::OnDisable() {
    Roster<Joint>::Leave(*this);
}

const Joint::Rest& Joint::RestAt(const Link& link, Vec3 anchor) {
    // The rest pose belongs to the joint and not to the link, so a new link gets the same pose to
    // keep, not the one the bodies have by then.
    if (!rest) {
        const Vec2 world = node().TransformPoint(anchor);
        // One world point is stored in both bodies' frames, so the two anchors meet exactly in the
        // rest pose.
        rest = {link.ToOwn(world), link.ToOther(world), link.angle()};
    }
    return *rest;
}

PLATFORM_TYPE(FixedJoint, Joint);

void FixedJoint::Apply(Link& link) {
    // Joined at the held body's origin, the weld has the least leverage against it.
    const Vec3 anchor = connectedBody ? node().InverseTransformPoint(connectedBody->position()) : Vec3();
    const Rest& rest = RestAt(link, anchor);
    if (!link.made()) link.Weld(rest.ownAnchor, rest.otherAnchor, rest.angle);
}

void HingeJoint::Describe(Type<HingeJoint>& type) {
    type.Field("anchor", &HingeJoint::anchor)
        .Field("spring", &HingeJoint::spring)
        .Field("damper", &HingeJoint::damper)
        .Field("targetAngle", &HingeJoint::targetAngle);
}
PLATFORM_TYPE(HingeJoint, Joint);

void HingeJoint::Apply(Link& link) {
    const Rest& rest = RestAt(link, anchor);
    const bool sprung = spring > 0 || damper > 0;
    // A spring needs a weld and a free hinge needs a pin, and the target is built into the weld's
    // angle, so a change of either calls for a new constraint.
    if (!link.made() || sprung != appliedSprung || targetAngle != appliedTarget) {
        if (sprung) {
            // With a rest angle of 0.2 and a target of 90 degrees, the weld aims at about 1.77
            // radians.
            link.Weld(rest.ownAnchor, rest.otherAnchor, rest.angle + Radians(targetAngle));
        } else {
            link.Pin(rest.ownAnchor, rest.otherAnchor);
        }
        appliedSprung = sprung;
        appliedTarget = targetAngle;
    }
    // This must follow the weld, because it treats the link's constraint as one. A changed spring
    // or damper takes effect here without a rebuild.
    if (sprung) link.SoftenWeld(spring, damper);
}

void TetherJoint::Describe(Type<TetherJoint>& type) {
    type.Field("limit", &TetherJoint::limit)
        .Field("spring", &TetherJoint::spring)
        .Field("damper", &TetherJoint::damper);
}
PLATFORM_TYPE(TetherJoint, Joint);

void TetherJoint::Apply(Link& link) {
    const Rest& rest = RestAt(link);
    link.PullWithin(rest.ownAnchor, rest.otherAnchor, limit, spring, damper);
}

}  // namespace Platform
