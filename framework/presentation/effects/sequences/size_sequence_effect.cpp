/*
 * Scales the node along the direction its scale had on enabling, from the round's starting length
 * towards a multiple of the original length.
 */
#include "framework/presentation/effects/sequences/size_sequence_effect.h"

#include "platform/scene/type.h"

namespace Tarnwick::AnimationEffects {

PLATFORM_TYPE(SizeSequenceEffect, ASequenceEffects);

void SizeSequenceEffect::OnEnable() {
    // Measured before the base's OnEnable, which may start the rounds that use both values.
    initScale = glm::length(node().localScale());
    initNorm = Normalized(node().localScale());
    ASequenceEffects::OnEnable();
}

void SizeSequenceEffect::StartRound(int /*round*/) {
    startScale = glm::length(node().localScale());
}

void SizeSequenceEffect::Interpolate(int /*round*/, float fraction, const EffectsSettings& step) {
    node().setLocalScale(initNorm * Lerp(startScale, initScale * step.value, fraction));
}

}  // namespace Tarnwick::AnimationEffects
