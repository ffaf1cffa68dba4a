/*
 * Forwards each call to the `SoundPlayback` behind the handle, if it still exists. The handle
 * holds only a weak pointer, so copies of it do not keep a sound alive, and each method locks it
 * for the length of one call.
 */
#include "platform/audio/sound_instance.h"

#include "platform/audio/sound_playback.h"

namespace Platform {

// Being a double, it keeps the division in `setPositionMs` from cutting off the fraction: 250 ms
// becomes 0.25 s, not 0.
constexpr double kMsPerSecond = 1000;

bool SoundInstance::playing() const {
    const auto live = playback.lock();
    return live && live->playing();
}

void SoundInstance::Start() const {
    if (const auto live = playback.lock()) live->Start();
}

void SoundInstance::Stop(SoundStop how) const {
    if (const auto live = playback.lock()) live->Stop(how);
}

void SoundInstance::Release() const {
    // This only sets a flag. The playback is removed in a later update, once it is stopped or
    // paused as well.
    if (const auto live = playback.lock()) live->released = true;
}

bool SoundInstance::paused() const {
    const auto live = playback.lock();
    return live && live->paused;
}

void SoundInstance::setPaused(bool paused) const {
    // The voice is not touched here; the playback drops it the next time it is sounded and keeps
    // its position meanwhile.
    if (const auto live = playback.lock()) live->paused = paused;
}

float SoundInstance::volume() const {
    const auto live = playback.lock();
    return live ? live->volume : 0;
}

void SoundInstance::setVolume(float volume) const {
    if (const auto live = playback.lock()) live->volume = volume > 0 ? volume : 0;
}

int SoundInstance::positionMs() const {
    const auto live = playback.lock();
    return live ? RoundToInt(live->position() * kMsPerSecond) : 0;
}

void SoundInstance::setPositionMs(int milliseconds) const {
    if (const auto live = playback.lock()) live->Seek(milliseconds / kMsPerSecond);
}

void SoundInstance::AttachTo(Node* node) const {
    if (const auto live = playback.lock()) live->source = node;
}

void SoundInstance::SetParameter(std::string_view name, float value) const {
    const auto live = playback.lock();
    // No id comes back when the playback is gone or when its event lacks the name. An id therefore
    // implies that `live` is not null.
    if (const auto id = live ? live->event().FindParameter(name) : std::nullopt) live->SetParameter(*id, value);
}

void SoundInstance::SetParameter(SoundParameterId id, float value) const {
    if (const auto live = playback.lock()) live->SetParameter(id, value);
}

float SoundInstance::GetParameter(std::string_view name) const {
    const auto live = playback.lock();
    const auto id = live ? live->event().FindParameter(name) : std::nullopt;
    return id ? live->GetParameter(*id) : 0;
}

}  // namespace Platform
