/*
 * Turns contacts into fixed joints while the pull is on, and undoes them all once it is off. Chips
 * and bodies of the flat world are welded straight from the contact; a metal weight is only noted
 * as a candidate, and the physics step takes the nearest. SetPull just flips the state and tells
 * listeners; the release itself waits for OnFrame.
 */
#include "game/minigames/arcade/crane/rig/magnet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/minigames/arcade/crane/object_info.h"
#include "platform/audio/sound_emitter.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::RopeMagnet {

PLATFORM_TYPE(Magnet, Component);

void Magnet::Describe(Type<Magnet>& type) {
    type.Field("rigid", &Magnet::rigid)
        .Field("magnetCollisionAudio", &Magnet::magnetCollisionAudio)
        .Operation("SetPull", &Magnet::SetPull);
}

void Magnet::SetPull(bool on) {
    // Setting the same state again raises nothing, so this may be called every frame.
    if (std::exchange(pulling, on) != on) onChange(on);
}

bool Magnet::IsPulling(const BodyBase& body) const {
    return std::ranges::any_of(joints, [&](const Ref<Joint>& joint) { return joint->connectedBody.get() == &body; });
}

void Magnet::OnContactBegin(const Contact&) {
    if (magnetCollisionAudio) magnetCollisionAudio->Play();
}

// Listens to lasting contact and not just its start, so a thing already touching is caught when
// the pull comes on.
void Magnet::OnContactStay(const Contact& contact) {
    BodyBase* body = contact.otherBody<BodyBase>();
    if (!pulling || !body || body->kinematic) return;
    if (body->space() == Space::Flat) {  // In the flat world everything sticks.
        if (!IsPulling(*body)) Weld(*body);
        return;
    }
    auto* object = body->node().Get<ObjectInfo>();
    if (!object || !object->isMagnetic()) return;
    if (object->objectType != ObjectInfo::ObjectType::Metal) return Hold(*object, *body);
    // A weight is taken at the next step, once every weight that touches has been heard of.
    if (holdsAWeight() || !IsAimedAt(*object)) return;
    // On equal distance the weight noted first stays.
    if (!nearestWeight || DistanceTo(*object) < DistanceTo(*nearestWeight)) nearestWeight = object;
}

void Magnet::OnPhysicsStep() {
    // The candidate is emptied even when it is not taken, so one that no longer touches cannot be
    // picked up at a later step.
    ObjectInfo* weight = std::exchange(nearestWeight, {}).get();
    if (pulling && weight && weight->rigidbody && !holdsAWeight()) Hold(*weight, *weight->rigidbody);
}

// A chip in touch comes here at every report; the checks keep it to one list entry and one joint.
void Magnet::Hold(ObjectInfo& object, BodyBase& body) {
    AddOnce(currentObject, &object);
    object.setIsConnected(true);
    if (!IsPulling(body)) Weld(body);
}

bool Magnet::holdsAWeight() const {
    return std::ranges::any_of(currentObject, [](const Ref<ObjectInfo>& object) {
        return object && object->objectType == ObjectInfo::ObjectType::Metal;
    });
}

bool Magnet::IsAimedAt(const ObjectInfo& object) const {
    if (aims.empty()) return true;
    const auto* shape = object.node().Get<Collider>();
    const auto* own = node().Get<Collider>();
    if (!shape || !own) return true;
    const Bounds weight = shape->bounds();
    // Over it, to within a quarter of the magnet's width of its sides, and no higher above it than the magnet is tall.
    const float slack = own->bounds().extents().x / 2;
    // Any one aim is enough. For a weight centred at x 10 and 2 to each side, and a magnet 1 to
    // each side, slack is 0.5 and an aim passes from x 7.5 to 12.5. With the weight's top at y 3
    // and a magnet 2 tall, it may be as high as y 5; there is no lower limit.
    return std::ranges::any_of(aims, [&](const Vec3& aim) {
        return std::abs(aim.x - weight.center.x) <= weight.extents().x + slack &&
               aim.y <= weight.max().y + own->bounds().size.y;
    });
}

float Magnet::DistanceTo(const ObjectInfo& object) const {
    if (aims.empty()) return glm::distance(object.node().position(), node().position());
    float nearest = std::numeric_limits<float>::infinity();
    // Only sideways distance counts for aims: with aims at x 2 and 9, a weight at x 8 is 1 away.
    for (const Vec3& aim : aims) nearest = std::min(nearest, std::abs(object.node().position().x - aim.x));
    return nearest;
}

void Magnet::Weld(BodyBase& body) {
    auto joint = std::make_unique<FixedJoint>();
    joint->connectedBody = &body;
    joints.emplace_back(static_cast<Joint*>(&node().Add(std::move(joint))));
}

void Magnet::OnFrame() {
    if (pulling) return;
    nearestWeight = {};
    // Each list is emptied before its entries are let go, so whoever hears onConnected no longer
    // finds the objects in currentObject.
    for (ObjectInfo* object : std::exchange(currentObject, {})) {
        if (object) object->setIsConnected(false);
    }
    for (Joint* joint : std::exchange(joints, {})) joint->Destroy();
}

}  // namespace Vesk::MiniGames::RopeMagnet
