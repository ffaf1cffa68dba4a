#include "framework/ui/widgets/audio_level_ui_slider.h"

#include "framework/ui/play_state.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/slider.h"

namespace Tarnwick::UI {

PLATFORM_TYPE(AudioLevelUISlider, Selectable);

void AudioLevelUISlider::Describe(Type<AudioLevelUISlider>& type) {
    type.Field("slider", &AudioLevelUISlider::slider)
        .Field("label", &AudioLevelUISlider::label)
        .Field("factor", &AudioLevelUISlider::factor)
        .Field("audioEmitter", &AudioLevelUISlider::audioEmitter)
        .Field("channel", &AudioLevelUISlider::channel)
        .Operation("OnValueChange", &AudioLevelUISlider::OnValueChange);
}

void AudioLevelUISlider::OnValueChange() {
    if (auto* audio = Play::audioManager()) audio->SetVolume(channel, slider->value());
    // The value changes in every frame of a drag; one sample at a time is enough to judge it by.
    if (audioEmitter && !audioEmitter->isPlaying()) audioEmitter->Play();
}

void AudioLevelUISlider::OnFirstFrame() {
    Selectable::OnFirstFrame();
    Start(ReadVolume());
}

void AudioLevelUISlider::OnMove(const PointerEvent& event) {
    Selectable::OnMove(event);
    slider->setValue(slider->value() + event.move.x * Time::unscaledDelta() * factor);
}

Routine AudioLevelUISlider::ReadVolume() {
    co_await Until([] { return Play::audioManager() && Play::audioManager()->initialized(); });
    slider->SetSilently(Play::audioManager()->GetVolume(channel));
    // A screen that translates its names leaves `label` unset.
    if (label) label->text = EnumName(channel);
}

}  // namespace Tarnwick::UI
