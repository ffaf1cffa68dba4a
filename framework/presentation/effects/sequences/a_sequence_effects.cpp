/*
 * Drives a list of timed steps as a coroutine and leaves the visible change to subclasses.
 * RestartSequence ends the running routine, calls ResetRound and starts Repeat, which awaits one
 * RunSequence per pass and looks at repeatType between passes. For each step in turn, RunSequence
 * calls StartRound, then Interpolate once a frame until the time is up, then EndRound.
 */
#include "framework/presentation/effects/sequences/a_sequence_effects.h"

#include "platform/scene/type.h"

namespace Tarnwick::AnimationEffects {

PLATFORM_TYPE(ASequenceEffects, Component);

void EffectsSettings::Describe(Type<EffectsSettings>& type) {
    type.Field("length", &EffectsSettings::length)
        .Field("alpha", &EffectsSettings::value)
        .Field("size", &EffectsSettings::value);
}

void ASequenceEffects::Describe(Type<ASequenceEffects>& type) {
    type.Field("runOnEnable", &ASequenceEffects::runOnEnable)
        .Field("repeatType", &ASequenceEffects::repeatType)
        .Field("steps", &ASequenceEffects::effectsSettings)
        .Operation("RestartSequence", &ASequenceEffects::RestartSequence)
        .Operation("Stop", &ASequenceEffects::Stop);
}

void ASequenceEffects::RestartSequence() {
    Stop();
    ResetRound();
    curFadder = Start(Repeat());
}

void ASequenceEffects::OnEnable() {
    if (runOnEnable) RestartSequence();
}

Routine ASequenceEffects::Repeat() {
    co_await RunSequence();
    bool turning = repeatType == RepeatType::PingPong;
    // A change from Loop to PingPong during a pass still gets one more forward pass before the
    // first reversal.
    while (!turning) {
        if (repeatType == RepeatType::None) co_return;
        turning = repeatType == RepeatType::PingPong;
        co_await RunSequence();
    }
    // Each direction runs twice, as meant: forward, then back, back, forward, forward and so on.
    while (true) {
        std::ranges::reverse(effectsSettings);
        co_await RunSequence();
        if (repeatType != RepeatType::PingPong) co_return;
        co_await RunSequence();
    }
}

Routine ASequenceEffects::RunSequence() {
    const int firstFrame = Time::frameCount();
    for (int round = 0; round < std::ssize(effectsSettings); ++round) {
        // A copy, so that an edit to the list while the step waits for frames can't alter the step
        // under way.
        const EffectsSettings step = effectsSettings[round];
        const double start = Time::now();
        StartRound(round);
        // A length of 0 skips this loop, so the division below never meets a zero. With a length
        // of 2, half a second in gives a fraction of 0.25.
        while (Time::now() < start + step.length) {
            Interpolate(round, static_cast<float>(Time::now() - start) / step.length, step);
            co_await NextFrame();
        }
        EndRound(round);
    }
    // A pass that took no time would repeat for ever within one frame.
    if (repeatType != RepeatType::None && Time::frameCount() == firstFrame) co_await NextFrame();
}

}  // namespace Tarnwick::AnimationEffects
