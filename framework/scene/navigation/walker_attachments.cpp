/*
 * Keeps two companions in step with a character: one copies animator parameters to a second
 * animator in the late frame, the other switches a particle emitter by the walker's state.
 */
#include "framework/scene/navigation/walker_attachments.h"

#include "framework/scene/navigation/agent_walker.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_emitter.h"
#include "platform/scene/type.h"

namespace Tarnwick::Navigation {

PLATFORM_TYPE(AnimatorSlave, Component);
PLATFORM_TYPE(WalkerParticles, Component);

void AnimatorSlave::Describe(Type<AnimatorSlave>& type) {
    type.Field("sourceAnimator", &AnimatorSlave::sourceAnimator)
        .Field("targetAnimator", &AnimatorSlave::targetAnimator);
}

void AnimatorSlave::OnLateFrame() {
    for (const Animator::Parameter& parameter : sourceAnimator->parameters()) {
        if (parameter.kind != Animator::Parameter::Kind::Trigger) {
            // Plain values are copied every time, changed or not.
            targetAnimator->SetFloat(parameter.name, parameter.value);
        } else if (sourceAnimator->IsTriggerSet(parameter.name)) {
            // A trigger is passed on only while it is set on the source; nothing here clears it.
            targetAnimator->SetTrigger(parameter.name);
        }
    }
}

void WalkerParticles::Describe(Type<WalkerParticles>& type) {
    type.Field("ps", &WalkerParticles::ps)
        .Field("minSpeedForParticles", &WalkerParticles::minSpeedForParticles)
        .Field("walker", &WalkerParticles::walker);
}

void WalkerParticles::OnFrame() {
    // Assigned every frame, so a value set elsewhere does not last. A speed equal to the minimum
    // does not emit.
    ps->emitting =
        !walker->isOffscreen() && walker->anim->GetBool(AgentWalker::WALKING) && walker->speed() > minSpeedForParticles;
}

}  // namespace Tarnwick::Navigation
