#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/sound_instance.h"
#include "platform/scene/node.h"

namespace Platform {

class Random;
struct Recording;
class SoundBank;
class Speakers;
class Voice;

/// What a `SoundInstance` stands for: the state and the time of one playing. It needs no device. Where there is one,
/// a voice follows it, and any jump (a seek, a pause, another take) swaps that voice for a new one.
class SoundPlayback {
public:
    SoundPlayback(SoundBank& bank, const SoundEvent& event, Random& random);
    SoundPlayback(const SoundPlayback&) = delete;
    SoundPlayback& operator=(const SoundPlayback&) = delete;
    ~SoundPlayback() { Hush(); }

    bool released = false;
    bool paused = false;
    float volume = 1;
    Ref<Node> source;

    const SoundEvent& event() const { return event_; }
    bool playing() const { return state == State::Playing; }
    /// Nobody can hear it or make it heard again.
    bool finished() const { return released && (state == State::Stopped || paused); }
    double position() const { return position_; }

    void Start();
    void Stop(SoundStop how);
    void Seek(double seconds);
    void SetParameter(SoundParameterId id, float value);
    float GetParameter(SoundParameterId id) const { return values.at(id).value_or(0); }

    /// Makes the speakers play what this instance now is.
    void Sound(Speakers& speakers);
    void Advance(float seconds);

private:
    enum class State { Stopped, Playing, FadingOut };

    void SelectTake(int take);
    void Hush();
    float gain() const;
    float speed() const;
    float pan() const;

    SoundBank& bank;
    const SoundEvent& event_;
    std::vector<std::optional<float>> values;
    float detune;
    std::shared_ptr<const Recording> recording;
    State state = State::Stopped;
    double position_ = 0;
    float fadeLevel = 1;
    std::weak_ptr<Voice> voice;
    bool voiced = false;
};

}  // namespace Platform
