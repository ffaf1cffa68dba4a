#pragma once

#include "framework/presentation/audio/audio_manager.h"
#include "framework/ui/forward.h"
#include "platform/ui/widgets/selectable.h"

namespace Tarnwick::UI {

/// The volume control of one channel: the row that keys and pads select, around the slider that holds the value.
class AudioLevelUISlider : public Selectable {
public:
    static void Describe(Type<AudioLevelUISlider>& type);

    using AudioChannel = Tarnwick::Audio::AudioManager::AudioChannel;

    Ref<Slider> slider;
    Ref<Label> label;
    float factor = 3;                // change in a second of a full push
    Ref<SoundEmitter> audioEmitter;  // optional sample
    AudioChannel channel = AudioChannel::Master;

    void OnValueChange();

protected:
    void OnFirstFrame() override;
    void OnMove(const PointerEvent& event) override;

private:
    Routine ReadVolume();
};

}  // namespace Tarnwick::UI
