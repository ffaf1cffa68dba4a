/*
 * Pushes the boat with forces and turns its bumps into sound. Contacts reach two listeners: the
 * checker plays one fixed sound for each, while the boat, when its game is on, scales the volume
 * by the speed of the impact.
 */
#include "game/minigames/arcade/radar/submarine.h"

#include "platform/audio/sound_emitter.h"
#include "platform/physics/body_2d.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Radar {

PLATFORM_TYPE(SubmarineCollisionChecker, Component);

void SubmarineCollisionChecker::Describe(Type<SubmarineCollisionChecker>& type) {
    type.Field("submarineCollisionSound", &SubmarineCollisionChecker::submarineCollisionSound);
}

void SubmarineCollisionChecker::OnContactBegin(const Contact&) {
    if (submarineCollisionSound) submarineCollisionSound->Play();
}

PLATFORM_TYPE(Submarine, Component);

void Submarine::Describe(Type<Submarine>& type) {
    type.Field("rigid", &Submarine::rigid)
        .Field("moveSpeed", &Submarine::moveSpeed)
        .Field("collisionChecker", &Submarine::collisionChecker)
        .Field("collisionAudio", &Submarine::collisionAudio)
        .Field("minVelocityAudio", &Submarine::minVelocityAudio)
        .Field("maxVelocityAudio", &Submarine::maxVelocityAudio)
        .Field("minVolume", &Submarine::minVolume)
        .Field("maxVolume", &Submarine::maxVolume);
}

void Submarine::OnCreate() {
    // A checker added here has no sound set by this code.
    if (!collisionChecker) collisionChecker = &node().Add<SubmarineCollisionChecker>();
}

void Submarine::Move(Vec2 direction) {
    // The mini game calls this at every physics step while it is on; a zero direction adds no
    // force.
    rigid->AddForce(direction * moveSpeed);
}

void Submarine::OnContactBegin(const Contact& contact) {
    if (!gameOn) return;
    impact = glm::length(contact.relativeVelocity);
    if (impact < minVelocityAudio) return;
    // Between speeds 2 and 10, an impact of 6 gives 0.5; volumes 0.2 and 0.8 then give 0.5. A bump
    // that is too slow updates impact but leaves f alone.
    f = InverseLerp(minVelocityAudio, maxVelocityAudio, impact);
    if (!collisionAudio) return;
    collisionAudio->SetParameter("impact_volume", Lerp(minVolume, maxVolume, f));
    collisionAudio->Play();
}

}  // namespace Vesk::MiniGames::Radar
