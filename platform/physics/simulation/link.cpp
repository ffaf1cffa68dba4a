/*
 * Carries out the requests of joints with Box2D, converting units to metres on the way. A link
 * owns at most one lasting constraint, and making another destroys the one before. A rope also
 * owns a peg, a body without a shape that follows the point it hangs from. The tether's pull
 * leaves nothing behind in the solver, so it has to be asked for before each step.
 */
#include "platform/physics/simulation/link.h"

#include <box2d/box2d.h>

#include "platform/physics/simulation/units.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

/// A rope's peg that has moved further in one step, in metres, was put there rather than carried.
constexpr float kLongestCarry = 2;

float InverseMass(const b2Body& body) {
    // Box2D gives static and kinematic bodies a mass of 0. An inverse of 0 then makes them
    // immovable in the pull below.
    return body.GetMass() > 0 ? 1 / body.GetMass() : 0;
}

}  // namespace

Link::~Link() {
    // The joint goes first: Box2D destroys a body's joints along with it, which would leave
    // `joint` dangling.
    if (joint) own.GetWorld()->DestroyJoint(joint);
    if (peg) own.GetWorld()->DestroyBody(peg);
}

Vec2 Link::ToOwn(Vec2 world) const {
    return ToUnits(own.GetLocalPoint(ToMetres(world)));
}

Vec2 Link::ToOther(Vec2 world) const {
    return ToUnits(other.GetLocalPoint(ToMetres(world)));
}

float Link::angle() const {
    return own.GetAngle() - other.GetAngle();
}

void Link::Make(b2JointDef& definition, b2Body& from) {
    if (joint) own.GetWorld()->DestroyJoint(joint);
    // The own body is B because Box2D measures a weld's angle as B's less A's, the same way round
    // as `angle()`.
    definition.bodyA = &from;
    definition.bodyB = &own;
    joint = own.GetWorld()->CreateJoint(&definition);
}

void Link::Weld(Vec2 ownAnchor, Vec2 otherAnchor, float angle) {
    b2WeldJointDef definition;
    definition.localAnchorA = ToMetres(otherAnchor);
    definition.localAnchorB = ToMetres(ownAnchor);
    definition.referenceAngle = angle;
    Make(definition, other);
}

void Link::SoftenWeld(float spring, float damper) {
    constexpr float kSlackest = 1e-6f;  // a stiffness of 0 means a rigid weld to the solver
    auto& weld = static_cast<b2WeldJoint&>(*joint);
    // Torque holds a length squared, hence the squared factor. The cast above needs `Weld` to have
    // made the present constraint.
    weld.SetStiffness(std::max(spring / kSquareUnitsPerMetre, kSlackest));
    weld.SetDamping(std::max(damper, 0.0f) / kSquareUnitsPerMetre);
}

void Link::Pin(Vec2 ownAnchor, Vec2 otherAnchor) {
    b2RevoluteJointDef definition;
    definition.localAnchorA = ToMetres(otherAnchor);
    definition.localAnchorB = ToMetres(ownAnchor);
    Make(definition, other);
}

void Link::Hang(Vec2 ownAnchor, Vec2 worldPoint, float length) {
    const b2Vec2 point = ToMetres(worldPoint);
    if (!peg) {
        b2BodyDef body;
        body.type = b2_kinematicBody;
        body.position = point;
        peg = own.GetWorld()->CreateBody(&body);
        b2DistanceJointDef definition;
        definition.localAnchorB = ToMetres(ownAnchor);
        Make(definition, *peg);
    }
    // The joint has no stiffness, so it acts only at its greatest length and the rope can hang
    // slack.
    static_cast<b2DistanceJoint&>(*joint).SetMaxLength(length / kUnitsPerMetre);
    if (b2Distance(point, peg->GetPosition()) > kLongestCarry) peg->SetTransform(point, 0);
    // This brings the peg to the point in exactly one step: 0.1 m in a step of 0.02 s needs 5 m/s.
    // After a jump the difference is 0, so the body is not flung along.
    peg->SetLinearVelocity(1 / Time::kPhysicsStep * (point - peg->GetPosition()));
}

void Link::PullWithin(Vec2 ownAnchor, Vec2 otherAnchor, float limit, float spring, float damper) {
    constexpr float kStep = Time::kPhysicsStep;
    b2Vec2 away = own.GetWorldPoint(ToMetres(ownAnchor)) - other.GetWorldPoint(ToMetres(otherAnchor));
    // `Normalize` returns the old length and leaves `away` as the unit direction from the other
    // anchor to the own one.
    const float stretch = away.Normalize() - limit / kUnitsPerMetre;
    if (stretch <= 0) return;
    // The force is taken at the end of the step, which keeps any spring stable.
    const float parting = b2Dot(own.GetLinearVelocity() - other.GetLinearVelocity(), away);
    // Spring and damper need no conversion here, since force for each length is the same number in
    // units and in metres.
    const float resistance = kStep * (damper + kStep * spring);
    // The pull p solves p = h(k(s + hv) + dv), where h is the step, k the spring, s the stretch, d
    // the damper and v the parting speed that is left once p has acted.
    const float pull =
        (kStep * spring * stretch + resistance * parting) / (1 + resistance * (InverseMass(own) + InverseMass(other)));
    // A negative pull would push the bodies apart when they already close in fast, so it counts as
    // 0. Acting at the centres, the pull turns neither body.
    own.ApplyLinearImpulseToCenter(-std::max(pull, 0.0f) * away, true);
    other.ApplyLinearImpulseToCenter(std::max(pull, 0.0f) * away, true);
}

}  // namespace Platform
