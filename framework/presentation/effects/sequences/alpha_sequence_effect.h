#pragma once

#include "framework/presentation/effects/sequences/a_sequence_effects.h"

namespace Platform {
class Image;
class Renderer;
}  // namespace Platform

namespace Tarnwick::AnimationEffects {

/// Fades a picture through the alphas of its steps.
class AlphaSequenceEffect : public ASequenceEffects {
public:
    static void Describe(Type<AlphaSequenceEffect>& type);

    /// The image counts when both are set. With neither, they are taken from this node.
    Ref<Image> image;
    Ref<Renderer> sprite;

protected:
    void OnCreate() override;
    void StartRound(int round) override;
    void Interpolate(int round, float fraction, const EffectsSettings& step) override;

private:
    Color& color() const;

    float startAlpha = 0;
};

}  // namespace Tarnwick::AnimationEffects
