#pragma once

#include "framework/core/declarations.h"
#include "platform/audio/sound_bus.h"
#include "platform/audio/sound_emitter.h"

namespace Tarnwick::Audio {

/// Measures each frame how near its node is to a listener, in the picture plane.
class AudioDistanceControl : public Component {
public:
    static void Describe(Type<AudioDistanceControl>& type);

    float minDistance = 100;
    float maxDistance = 1000;
    float minVolume = 0;
    float maxVolume = 1;
    Ref<Node> listenerTransform;

    float distance = 0;
    /// 1 at `minDistance` or nearer, 0 at `maxDistance` or further.
    float f = 0;

protected:
    void OnCreate() override { Init(); }
    void OnFrame() override;

    virtual void UpdateValue() {}
    virtual void Init() {}

    float volume() const { return Lerp(minVolume, maxVolume, f); }
};

/// Sets a bus by the distance.
class AudioDistanceBusControl : public AudioDistanceControl {
public:
    static void Describe(Type<AudioDistanceBusControl>& type);

    std::string busName;
    /// When set, the bus is silent while this clip is out of sight.
    Ref<ClipRefs::ClipRef> onlyIfVisibleClip;

    void RefreshBus() { bus = SoundBus(busName); }

protected:
    void Init() override { RefreshBus(); }
    void UpdateValue() override;

private:
    SoundBus bus;
};

/// Sets a parameter of an emitter by the distance.
class AudioDistanceDistanceControl : public AudioDistanceControl {
public:
    static void Describe(Type<AudioDistanceDistanceControl>& type);

    Ref<SoundEmitter> eventEmitter;
    std::string parameterName;

protected:
    void UpdateValue() override;
};

}  // namespace Tarnwick::Audio
