/*
 * Moves an emitter's parameter through whole numbers, by timer or on request. OnFrame counts the
 * time and calls PlusOne when it is up; both step methods end in UpdateValue, which sends the
 * number to the emitter.
 */
#include "framework/presentation/audio/controls/audio_parameter_sequential_control.h"

#include "platform/scene/type.h"

namespace Tarnwick::Audio {

void AudioParameterSequentialControl::Describe(Type<AudioParameterSequentialControl>& type) {
    using Self = AudioParameterSequentialControl;
    type.Field("eventEmitter", &Self::eventEmitter)
        .Field("parameterName", &Self::parameterName)
        .Field("minValue", &Self::minValue)
        .Field("maxValue", &Self::maxValue)
        .Field("currentValue", &Self::currentValue)
        .Field("timeToChangeChannel", &Self::timeToChangeChannel)
        .Field("timer", &Self::timer)
        .Operation("PlusOne", &Self::PlusOne)
        .Operation("MinusOne", &Self::MinusOne)
        .Operation("UpdateValue", &Self::UpdateValue);
}
PLATFORM_TYPE(AudioParameterSequentialControl, Component);

void AudioParameterSequentialControl::OnFirstFrame() {
    // For a range of 2 to 5, 0 becomes 2 and 9 becomes 5.
    currentValue = currentValue < minValue ? minValue : std::min(currentValue, maxValue);
    UpdateValue();
}

void AudioParameterSequentialControl::OnFrame() {
    timer += Time::delta();
    if (timer > timeToChangeChannel) PlusOne();
}

void AudioParameterSequentialControl::PlusOne() {
    // With a maxValue of 4, 2 goes to 3 and 3 goes to 0.
    currentValue = currentValue + 1 < maxValue ? currentValue + 1 : 0;
    timer = 0;
    UpdateValue();
}

// Leaves the timer running, so a timed step forward may follow soon after.
void AudioParameterSequentialControl::MinusOne() {
    currentValue = currentValue > 0 ? currentValue - 1 : maxValue;
    UpdateValue();
}

void AudioParameterSequentialControl::UpdateValue() {
    if (eventEmitter) eventEmitter->SetParameter(parameterName, static_cast<float>(currentValue));
}

}  // namespace Tarnwick::Audio
