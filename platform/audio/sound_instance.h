#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/sound_event.h"

namespace Platform {

class Node;
class SoundPlayback;

enum class SoundStop { FadeOut, Immediate };

/// A handle to one playing of an event; `Sounds::Create` makes one. It turns invalid once the instance has been
/// released and has ended, or its bank has been unloaded. On an invalid handle every operation does nothing.
class SoundInstance {
public:
    SoundInstance() = default;
    explicit SoundInstance(std::weak_ptr<SoundPlayback> playback) : playback(std::move(playback)) {}

    bool valid() const { return !playback.expired(); }
    /// From `Start` until the sound ends or is told to stop. A paused instance still counts as playing.
    bool playing() const;

    /// Starts from the position last set, or else from the beginning.
    void Start() const;
    void Stop(SoundStop how = SoundStop::FadeOut) const;
    /// Gives the instance up. It plays on to its end.
    void Release() const;

    bool paused() const;
    void setPaused(bool paused) const;
    float volume() const;
    void setVolume(float volume) const;
    int positionMs() const;
    void setPositionMs(int milliseconds) const;

    /// Follows the node for as long as it exists. With null, as at first, the sound comes from the middle.
    void AttachTo(Node* node) const;

    /// A parameter that the event lacks is ignored, and reads as 0.
    void SetParameter(std::string_view name, float value) const;
    void SetParameter(SoundParameterId id, float value) const;
    float GetParameter(std::string_view name) const;

private:
    std::weak_ptr<SoundPlayback> playback;
};

}  // namespace Platform
