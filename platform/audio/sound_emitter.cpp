/*
 * Ties one sound event to a node's life by way of a `SoundInstance`. Each `Play` gives up the old
 * handle and sets up a new one, while values changed at run time are kept here so that they carry
 * over.
 */
#include "platform/audio/sound_emitter.h"

#include "platform/audio/sounds.h"
#include "platform/scene/type.h"

namespace Platform {

void SoundEmitter::Describe(Type<SoundEmitter>& type) {
    type.Field("sound", &SoundEmitter::sound)
        .Field("autoplay", &SoundEmitter::autoplay)
        .Field("volume", &SoundEmitter::volume)
        .Field("parameters", &SoundEmitter::parameters)
        .ShortForm("sound")
        .Operation("Play", &SoundEmitter::Play)
        .Operation("Stop", &SoundEmitter::Stop);
}
PLATFORM_TYPE(SoundEmitter, Component);

void SoundEmitter::Play() {
    // A loop that is fading out no longer counts as playing, so `Play` then starts a new one
    // beside it.
    if (sound.empty() || (isPlaying() && loops())) return;
    // Releasing does not stop the old playing: it rings on and is removed once it has ended.
    instance_.Release();
    instance_ = Sounds::Create(sound);
    instance_.AttachTo(&node());
    instance_.setVolume(volume);
    for (const auto& [parameter, value] : parameters) instance_.SetParameter(parameter, value);
    // Changed values go last so that they win: with 0.2 in `parameters` and 0.8 set later, the
    // sound starts at 0.8.
    for (const auto& [parameter, value] : changedParameters) instance_.SetParameter(parameter, value);
    instance_.Start();
}

void SoundEmitter::Stop() {
    instance_.Stop();
}

void SoundEmitter::SetParameter(const std::string& parameter, float value) {
    changedParameters[parameter] = value;
    instance_.SetParameter(parameter, value);
}

float SoundEmitter::GetParameter(const std::string& parameter) const {
    if (const auto changed = changedParameters.find(parameter); changed != changedParameters.end())
        return changed->second;
    const auto authored = parameters.find(parameter);
    return authored == parameters.end() ? 0 : authored->second;
}

void SoundEmitter::OnEnable() {
    if (autoplay) Play();
}

void SoundEmitter::OnDisable() {
    if (isPlaying() && loops()) Stop();
}

void SoundEmitter::OnDestroy() {
    // The loop has to be told to stop before the handle is released. Otherwise it would play on
    // with nothing left to end it.
    OnDisable();
    instance_.Release();
}

bool SoundEmitter::loops() const {
    const SoundEvent* event = Sounds::FindEvent(sound);
    return event && event->loop;
}

}  // namespace Platform
