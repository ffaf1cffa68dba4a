#pragma once

#include "framework/core/prelude.h"
#include "platform/audio/sound_emitter.h"

namespace Tarnwick::Audio {

/// Steps a parameter of an emitter through a range, like a radio changing its station: on a timer, or when asked.
class AudioParameterSequentialControl : public Component {
public:
    static void Describe(Type<AudioParameterSequentialControl>& type);

    Ref<SoundEmitter> eventEmitter;
    std::string parameterName;
    int minValue = 0;
    int maxValue = 0;
    int currentValue = 0;
    float timeToChangeChannel = 60;  // seconds
    float timer = 0;

    /// Wraps to 0 short of `maxValue`, and restarts the timer. Only the first value heeds `minValue`.
    void PlusOne();
    /// Wraps from 0 to `maxValue`.
    void MinusOne();
    void UpdateValue();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Tarnwick::Audio
