#pragma once

#include "framework/core/prelude.h"

namespace Platform {
class Animator;
class ParticleEmitter;
}  // namespace Platform

namespace Tarnwick::Navigation {

class AgentWalker;

/// Copies one animator's parameters to another, as for a reflection or a shadow.
class AnimatorSlave : public Component {
public:
    static void Describe(Type<AnimatorSlave>& type);

    Ref<Animator> sourceAnimator;
    Ref<Animator> targetAnimator;

protected:
    void OnLateFrame() override;
};

/// Raises dust while a character walks.
class WalkerParticles : public Component {
public:
    static void Describe(Type<WalkerParticles>& type);

    Ref<ParticleEmitter> ps;
    float minSpeedForParticles = 0;
    Ref<AgentWalker> walker;

protected:
    void OnFrame() override;
};

}  // namespace Tarnwick::Navigation
