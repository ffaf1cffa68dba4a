/*
 * Carries the state that the magnet, the scale and the cart's edge share about one object, and
 * gives it its throw and its impact sound. The two list helpers at the end are how the others keep
 * track of objects by identity.
 */
#include "game/minigames/arcade/crane/object_info.h"

#include <algorithm>

#include "platform/audio/sound_emitter.h"
#include "platform/math/random.h"
#include "platform/physics/body.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::RopeMagnet {

PLATFORM_TYPE(ObjectInfo, Component);

void ObjectInfo::Describe(Type<ObjectInfo>& type) {
    type.Field("objectType", &ObjectInfo::objectType)
        .Field("weight", &ObjectInfo::weight)
        .Field("minVelocityAudio", &ObjectInfo::minVelocityAudio)
        .Field("maxVelocityAudio", &ObjectInfo::maxVelocityAudio)
        .Field("minVolume", &ObjectInfo::minVolume)
        .Field("maxVolume", &ObjectInfo::maxVolume)
        .Field("collisionAudio", &ObjectInfo::collisionAudio)
        .Operation("Restart", &ObjectInfo::Restart);
}

void ObjectInfo::OnEnable() {
    rigidbody = node().Get<Body>();
}

void ObjectInfo::setIsConnected(bool value) {
    // The flag changes before the event, which is raised for a release as well, so listeners must
    // read isConnected to tell which it was.
    isConnected_ = value;
    onConnected();
}

void ObjectInfo::Fling(Vec3 velocity, Vec2 spread, Vec3 spin) {
    if (!rigidbody) return;
    // With velocity.x 5 and spread.x 2 the throw gets an x between 3 and 7. The z part is never
    // spread.
    velocity.x += Random::shared().Range(-spread.x, spread.x);
    velocity.y += Random::shared().Range(-spread.y, spread.y);
    rigidbody->setVelocity(velocity);
    rigidbody->setAngularVelocity(spin);
}

void ObjectInfo::OnContactBegin(const Contact& contact) {
    const float impact = glm::length(contact.relativeVelocity);
    if (impact < minVelocityAudio || !collisionAudio) return;
    // With speeds 2 to 10 and volumes 0 to 1, an impact of 6 gives hardness 0.5 and volume 0.5.
    const float hardness = InverseLerp(minVelocityAudio, maxVelocityAudio, impact);
    collisionAudio->SetParameter("impact_volume", Lerp(minVolume, maxVolume, hardness));
    collisionAudio->Play();
}

void AddOnce(ObjectList& list, ObjectInfo* object) {
    if (object && std::ranges::count(list, object, &Ref<ObjectInfo>::get) == 0) list.emplace_back(object);
}

void RemoveOnce(ObjectList& list, const ObjectInfo* object) {
    const auto found = std::ranges::find(list, object, &Ref<ObjectInfo>::get);
    // A null argument could match an emptied entry, so it is turned away here.
    if (object && found != list.end()) list.erase(found);
}

}  // namespace Vesk::MiniGames::RopeMagnet
