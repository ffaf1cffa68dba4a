/*
 * Keeps the state and time of one playing and steers a voice to match. Each frame `Sound` adds or
 * reshapes the voice, then `Advance` moves the clock, which runs the same with no device present.
 * Whatever breaks the continuity goes through `Hush`, after which the next `Sound` asks for a new
 * voice at the current position.
 */
#include "platform/audio/sound_playback.h"

#include <utility>

#include "platform/audio/bus_tree.h"
#include "platform/audio/output/speakers.h"
#include "platform/audio/output/voice.h"
#include "platform/audio/sound_bank.h"
#include "platform/core/engine.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"

namespace Platform {
namespace {

constexpr float kSemitonesInOctave = 12;
/// How far to its side a sound at the edge of the picture is heard.
constexpr float kWidestPan = 0.7f;

// With a range of 0 to 10 and ends of 1 and 0.5, a value of 5 gives 0.75.
float Between(Vec2 ends, const SoundParameter& parameter, float value) {
    return Lerp(ends.x, ends.y, InverseLerp(parameter.range.x, parameter.range.y, value));
}

}  // namespace

SoundPlayback::SoundPlayback(SoundBank& bank, const SoundEvent& event, Random& random)
    : bank(bank), event_(event), values(event.parameters.size()), detune(random.Range(-event.vary, event.vary)) {
    const bool picked = std::ranges::any_of(event.parameters, &SoundParameter::picksTake);
    SelectTake(picked ? 0 : random.Range(0, event.takes));
}

void SoundPlayback::Start() {
    // A stopped instance keeps its position, so a seek made before `Start` is honoured. One that
    // is playing or fading begins again from 0.
    if (state != State::Stopped) Seek(0);
    state = State::Playing;
    fadeLevel = 1;
}

void SoundPlayback::Stop(SoundStop how) {
    if (state == State::Stopped) return;
    // A paused instance does not advance, so its fade would never finish. A fade of 0 would be a
    // division by zero in `Advance`. Both stop at once.
    if (how == SoundStop::FadeOut && event_.fade > 0 && !paused) {
        state = State::FadingOut;
    } else {
        state = State::Stopped;
        Seek(0);
    }
}

void SoundPlayback::Seek(double seconds) {
    position_ = std::max(seconds, 0.0);
    // A seek to 9 s in a loop of 4 s lands at 1 s. An empty recording has length 0, and `fmod` by
    // that would give NaN.
    if (event_.loop && recording->frames > 0) position_ = std::fmod(position_, recording->seconds());
    Hush();
}

void SoundPlayback::SetParameter(SoundParameterId id, float value) {
    if (id >= values.size() || !std::isfinite(value)) return;
    values[id] = value;
    if (!event_.parameters[id].picksTake) return;
    // With three takes, 1.2 picks take 1 and 5 picks take 2, the last.
    SelectTake(RoundToInt(std::clamp(value, 0.0f, static_cast<float>(event_.takes - 1))));
}

void SoundPlayback::SelectTake(int take) {
    auto selected = bank.Take(event_, take);
    // Choosing the take already in use must not restart the voice, since a parameter may be set
    // every frame.
    if (recording && recording->file == selected->file) return;
    recording = std::move(selected);
    Seek(position_);
}

void SoundPlayback::Hush() {
    if (const auto heard = voice.lock()) heard->Hush();
    voice.reset();
    voiced = false;
}

void SoundPlayback::Sound(Speakers& speakers) {
    if (paused) Hush();
    if (paused || state == State::Stopped || recording->frames == 0) return;
    // `voiced` records that a voice was asked for, even after that voice has ended and the weak
    // pointer has expired. Without it, a voice that ran out before the clock did would be started
    // again.
    if (!std::exchange(voiced, true)) voice = speakers.Add(recording, position_, event_.loop);
    if (const auto heard = voice.lock()) heard->Shape(gain(), speed(), pan());
}

void SoundPlayback::Advance(float seconds) {
    if (paused || state == State::Stopped) return;
    if (state == State::FadingOut) {
        // With a fade of 0.5 s, a frame of 0.1 s takes away 0.2 of the level.
        fadeLevel -= seconds / event_.fade;
        if (fadeLevel <= 0) return Stop(SoundStop::Immediate);
    }
    // The position is in seconds of the recording: at double speed a frame of 0.1 s moves it by
    // 0.2.
    position_ += seconds * speed();
    // An empty recording reaches its end on the first step, and the check for frames below makes
    // even a loop stop then.
    if (position_ < recording->seconds()) return;
    if (event_.loop && recording->frames > 0) {
        position_ = std::fmod(position_, recording->seconds());
    } else {
        voice.reset();  // The device runs a little behind the frames: let it reach the end by itself.
        // This `Stop` leads through `Seek` to `Hush`, which would cut the tail short if the voice
        // were still held.
        Stop(SoundStop::Immediate);
    }
}

float SoundPlayback::gain() const {
    float gain = volume * event_.volume * fadeLevel * Engine::Get<BusTree>().Gain(event_.bus);
    for (std::size_t id = 0; id < values.size(); ++id) {
        // A parameter that has not been set is skipped, which differs from one set to 0.
        if (values[id]) gain *= Between(event_.parameters[id].volume, event_.parameters[id], *values[id]);
    }
    return gain;
}

float SoundPlayback::speed() const {
    float semitones = detune;
    for (std::size_t id = 0; id < values.size(); ++id) {
        if (values[id]) semitones += Between(event_.parameters[id].pitch, event_.parameters[id], *values[id]);
    }
    // Twelve semitones up doubles the speed and twelve down halves it, so pitch and duration
    // change together.
    return std::exp2(semitones / kSemitonesInOctave);
}

float SoundPlayback::pan() const {
    const Camera* camera = event_.placed && source ? Camera::main() : nullptr;
    return camera ? Lerp(-kWidestPan, kWidestPan, camera->WorldToViewportPoint(source->position()).x) : 0;
}

}  // namespace Platform
