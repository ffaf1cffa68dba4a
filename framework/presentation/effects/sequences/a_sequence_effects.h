#pragma once

#include <vector>

#include "framework/core/prelude.h"

namespace Tarnwick::AnimationEffects {

PLATFORM_ENUM(RepeatType, None, Loop, PingPong);

/// One step of a sequence: reach `value` in `length` seconds.
struct EffectsSettings {
    static void Describe(Type<EffectsSettings>& type);

    float length = 0;
    /// A scene calls it `alpha` or `size`, after what the effect changes.
    float value = 1;
};

/// Runs a list of timed steps over its node: once, in a loop, or back and forth.
class ASequenceEffects : public Component {
public:
    static void Describe(Type<ASequenceEffects>& type);

    bool runOnEnable = false;
    /// Read afresh after every pass.
    RepeatType repeatType = RepeatType::None;
    /// A ping-pong reverses them in place.
    std::vector<EffectsSettings> effectsSettings;

    void RestartSequence();
    /// The node keeps the look it has.
    void Stop() { curFadder.Stop(); }

protected:
    void OnEnable() override;

    /// Never called with a fraction of 1, so a step may stop just short of its value.
    virtual void Interpolate(int round, float fraction, const EffectsSettings& step) = 0;
    virtual void ResetRound() {}
    virtual void StartRound(int /*round*/) {}
    virtual void EndRound(int /*round*/) {}

private:
    Routine Repeat();
    Routine RunSequence();

    RoutineHandle curFadder;
};

}  // namespace Tarnwick::AnimationEffects
