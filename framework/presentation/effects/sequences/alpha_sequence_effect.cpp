/*
 * Fades one colour's alpha: each round notes the alpha it finds and moves it in a straight line
 * towards the step's value, so rounds carry on from wherever the last one stopped.
 */
#include "framework/presentation/effects/sequences/alpha_sequence_effect.h"

#include "platform/render/renderer.h"
#include "platform/scene/type.h"
#include "platform/ui/image.h"

namespace Tarnwick::AnimationEffects {

PLATFORM_TYPE(AlphaSequenceEffect, ASequenceEffects);

void AlphaSequenceEffect::Describe(Type<AlphaSequenceEffect>& type) {
    type.Field("image", &AlphaSequenceEffect::image).Field("sprite", &AlphaSequenceEffect::sprite);
}

void AlphaSequenceEffect::OnCreate() {
    if (image || sprite) return;
    image = node().Get<Image>();
    sprite = node().Get<Renderer>();
}

void AlphaSequenceEffect::StartRound(int /*round*/) {
    startAlpha = color().a;
}

void AlphaSequenceEffect::Interpolate(int /*round*/, float fraction, const EffectsSettings& step) {
    color().a = Lerp(startAlpha, step.value, fraction);
}

// A reference into the component, so Interpolate's write shows directly. From 1 towards 0, a
// fraction of 0.25 writes 0.75.
Color& AlphaSequenceEffect::color() const {
    return image ? image->color : sprite->color;
}

}  // namespace Tarnwick::AnimationEffects
