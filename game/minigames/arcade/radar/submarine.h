#pragma once

#include "framework/core/declarations.h"
#include "platform/physics/contact.h"

namespace Platform {
class Body2D;
class SoundEmitter;
}  // namespace Platform

namespace Vesk::MiniGames::Radar {

/// Sounds every bump of its node, also while the game is off.
class SubmarineCollisionChecker : public Component, public ContactListener {
public:
    static void Describe(Type<SubmarineCollisionChecker>& type);

    Ref<SoundEmitter> submarineCollisionSound;

    void OnContactBegin(const Contact& contact) override;
};

/// The boat on the radar screen. Any trigger that it enters is its goal.
class Submarine : public Component, public ContactListener {
public:
    static void Describe(Type<Submarine>& type);

    Ref<Body2D> rigid;
    float moveSpeed = 1000;  ///< The force of a full push.
    Ref<SubmarineCollisionChecker> collisionChecker;
    /// Bumps between the two speeds sound between the two volumes; slower ones are silent.
    Ref<SoundEmitter> collisionAudio;
    float minVelocityAudio = 0;
    float maxVelocityAudio = 0;
    float minVolume = 0;
    float maxVolume = 0;
    Event<> onReachGoal;

    bool gameOn = false;
    float impact = 0;  ///< The speed of the last bump,
    float f = 0;       ///< and where it lay between the two speeds.

    /// Pushes for one physics step.
    void Move(Vec2 direction);

    void OnContactBegin(const Contact& contact) override;
    void OnOverlapBegin(const Contact&) override { onReachGoal(); }

protected:
    void OnCreate() override;
};

}  // namespace Vesk::MiniGames::Radar
