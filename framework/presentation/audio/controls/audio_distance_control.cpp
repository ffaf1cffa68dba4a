/*
 * Turns the distance between a node and a listener into a sound level each frame. The base class's
 * OnFrame measures, stores the nearness in f and then calls UpdateValue, where one subclass sets a
 * bus and the other an emitter's parameter.
 */
#include "framework/presentation/audio/controls/audio_distance_control.h"

#include "framework/presentation/clips/clip_ref.h"
#include "platform/scene/type.h"

namespace Tarnwick::Audio {

void AudioDistanceControl::Describe(Type<AudioDistanceControl>& type) {
    type.Field("minDistance", &AudioDistanceControl::minDistance)
        .Field("maxDistance", &AudioDistanceControl::maxDistance)
        .Field("minVolume", &AudioDistanceControl::minVolume)
        .Field("maxVolume", &AudioDistanceControl::maxVolume)
        .Field("listenerTransform", &AudioDistanceControl::listenerTransform);
}
PLATFORM_TYPE(AudioDistanceControl, Component);

void AudioDistanceControl::OnFrame() {
    distance = glm::length(Vec2(node().position() - listenerTransform->position()));
    // The far limit comes first, so nearness grows as distance shrinks: with limits of 100 and
    // 1000, a distance of 325 gives 0.75.
    f = InverseLerp(maxDistance, minDistance, distance);
    UpdateValue();
}

void AudioDistanceBusControl::Describe(Type<AudioDistanceBusControl>& type) {
    type.Field("busName", &AudioDistanceBusControl::busName)
        .Field("onlyIfVisibleClip", &AudioDistanceBusControl::onlyIfVisibleClip)
        .Operation("RefreshBus", &AudioDistanceBusControl::RefreshBus);
}
PLATFORM_TYPE(AudioDistanceBusControl, AudioDistanceControl);

void AudioDistanceBusControl::UpdateValue() {
    const bool unseen = onlyIfVisibleClip && !onlyIfVisibleClip->rendererVisible();
    bus.setVolume(unseen ? 0 : volume());
}

void AudioDistanceDistanceControl::Describe(Type<AudioDistanceDistanceControl>& type) {
    type.Field("eventEmitter", &AudioDistanceDistanceControl::eventEmitter)
        .Field("parameterName", &AudioDistanceDistanceControl::parameterName);
}
PLATFORM_TYPE(AudioDistanceDistanceControl, AudioDistanceControl);

// Here minVolume and maxVolume are the ends of the parameter's range and not a loudness.
void AudioDistanceDistanceControl::UpdateValue() {
    if (eventEmitter) eventEmitter->SetParameter(parameterName, volume());
}

}  // namespace Tarnwick::Audio
