#pragma once

#include "framework/presentation/effects/sequences/a_sequence_effects.h"

namespace Tarnwick::AnimationEffects {

/// Scales its node through the sizes of its steps; 1 is the scale it had when this was enabled.
class SizeSequenceEffect : public ASequenceEffects {
public:
    static void Describe(Type<SizeSequenceEffect>& /*type*/) {}

protected:
    void OnEnable() override;
    void StartRound(int round) override;
    void Interpolate(int round, float fraction, const EffectsSettings& step) override;

private:
    Vec3 initNorm;
    float initScale = 0;
    float startScale = 0;
};

}  // namespace Tarnwick::AnimationEffects
