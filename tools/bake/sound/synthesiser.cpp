/*
 * Renders a score to samples. Each layer gets a Player, which makes its tones and adds them to a
 * shared mix that grows as needed. The finished mix then goes through the room, is folded into a
 * loop if asked, brought to a common level and, when it is no loop, trimmed. The later steps
 * measure what the earlier ones leave, so their order matters.
 */
#include "tools/bake/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/bake/sound/room.h"

namespace Bake::Sound {
namespace {

using Channels = std::vector<Signal>;

constexpr float kUsualLoudness = 0.16f;
constexpr float kHighestPeak = 0.7f;  // leaves room for the encoder and for sounds heard together
constexpr float kInaudible = 0.0005f;

/// Plays one layer into the mix.
class Player {
public:
    Player(const Layer& layer, Channels& mix, uint32_t seed) : layer(layer), mix(mix), dice(seed) {}

    /// Plays the layer from `start`, leaving out the notes that would begin at or after `end`.
    void PlayPass(double start, double end) {
        int chordStart = -1;
        float strum = 0;
        for (const Note& note : layer.notes) {
            const double time = start + static_cast<double>(layer.step) * note.start;
            // The half step of tolerance keeps rounding from letting in a note that falls right on
            // the end. Returning here relies on the notes being in order of their start.
            if (time >= end - layer.step / 2) return;
            // Notes with the same start form a chord: with a strum of 0.02, three of them sound at
            // 0, 0.02 and 0.04 seconds.
            strum = note.start == chordStart ? strum + layer.strum : 0;
            chordStart = note.start;
            const Tone tone{note.pitch, note.endPitch, layer.step * static_cast<float>(note.steps), layer.ring};
            if (layer.scatter > 0) {
                Scatter(tone, layer.at + time);
            } else {
                // No hand strikes twice with the same strength.
                Add(Sounding(tone), layer.at + time + strum, 1 - 0.2f * dice.Unit(), layer.pan);
            }
        }
    }

private:
    void Scatter(const Tone& span, double time) {
        // Each note falls at random within its own slot, which keeps them spread out: 4 notes over
        // 2 seconds get slots of 0.5, and the third begins between 1 and 1.5.
        const float slot = span.seconds / layer.scatter;
        for (int i = 0; i < static_cast<int>(layer.scatter); ++i) {
            const float pitch = std::lerp(span.pitch, span.endPitch, dice.Unit());
            const Tone tone{pitch, pitch, std::min(slot, layer.step), layer.ring};
            const double at = time + slot * (static_cast<float>(i) + dice.Unit());
            const float gain = 1 - 0.7f * dice.Unit();
            const float pan = layer.pan * dice.Signed();
            Add(Play(*layer.instrument, tone, dice), at, gain, pan);
        }
    }

    /// A tune repeats few notes many times, so each is made once. Noise is made afresh.
    const Signal& Sounding(const Tone& tone) {
        // A new tone gets an empty signal here, which is the sign that it has yet to be made. The
        // reference stays valid while other tones are added, as map entries do not move.
        Signal& signal = made[tone];
        if (signal.empty() || std::holds_alternative<Airy>(*layer.instrument))
            signal = Play(*layer.instrument, tone, dice);
        return signal;
    }

    void Add(const Signal& signal, double time, float gain, float pan) {
        const size_t first = SampleCount(time);
        // Maps a pan of -1 to 1 onto a quarter circle. The squares of cosine and sine add up to 1,
        // so the power stays the same across the stereo field; in the middle both sides get about
        // 0.71.
        const float angle = (pan + 1) * kTau / 8;
        for (size_t channel = 0; channel < mix.size(); ++channel) {
            const float side = mix.size() == 1 ? 1 : channel == 0 ? std::cos(angle) : std::sin(angle);
            const float level = layer.gain * gain * side;
            Signal& out = mix[channel];
            // Only ever grows, so a short note does not cut off a longer one that is already in
            // the mix.
            out.resize(std::max(out.size(), first + signal.size()));
            for (size_t i = 0; i < signal.size(); ++i) out[first + i] += signal[i] * level;
        }
    }

    const Layer& layer;
    Channels& mix;
    Dice dice;
    std::map<Tone, Signal> made;
};

// Folds what lies past the length back onto the beginning, more than once round if the tail is
// that long. A shorter signal is filled up with silence.
void WrapRound(Signal& signal, size_t length) {
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void SetLevel(Channels& mix, float level) {
    constexpr float kJudgedOver = 0.15f;
    float loudness = 0;
    float peak = 0;
    for (const Signal& signal : mix) {
        loudness = std::max(loudness, Loudness(signal, kJudgedOver));
        peak = std::max(peak, Peak(signal));
    }
    // Silence has no loudness to divide by.
    if (peak == 0) return;
    const float ceiling = kHighestPeak / peak;
    // The level scales what the sound can reach under the ceiling, and the outer limit holds back
    // levels above 1. With loudness 0.32 and peak 0.8 the ceiling is 0.875 and the gain 0.5; a
    // level of 2 would ask for 1 and get 0.875. One gain for both channels keeps their balance.
    const float gain = std::min(level * std::min(kUsualLoudness / loudness, ceiling), ceiling);
    for (Signal& signal : mix) Amplify(signal, gain);
}

/// Cuts the silent end, but keeps the rests that were written: they space a sound that is played again and again.
void TrimTail(Channels& mix, size_t written) {
    constexpr float kLastMoment = 0.01f;
    size_t length = written;
    for (const Signal& signal : mix) {
        const auto last =
            std::find_if(signal.rbegin(), signal.rend(), [](float s) { return std::abs(s) > kInaudible; });
        // The distance from the last audible sample to the reverse end is the length up to and
        // including it, or 0 if there is none. Taking the longest leaves the channels equally
        // long, as the encoder needs.
        length = std::max(length, static_cast<size_t>(signal.rend() - last));
    }
    for (Signal& signal : mix) {
        signal.resize(length);
        FadeOut(signal, kLastMoment);
    }
}

}  // namespace

Channels Synthesise(const Score& score, bool loop) {
    const bool stereo = std::ranges::any_of(score.layers, [](const Layer& layer) { return layer.pan != 0; });
    const double seconds = score.seconds();
    Channels mix(stereo ? 2 : 1);

    uint32_t seed = 0;
    for (const Layer& layer : score.layers) {
        // The seed follows the layer's place in the score, so layers differ from each other but
        // not from bake to bake. One player serves all passes, which lets them share the tones
        // already made.
        Player player(layer, mix, ++seed);
        // In a loop of 4 seconds, a layer of 1.5 takes 3 passes, and the last one stops taking
        // notes at the end of the loop.
        const int passes = loop ? static_cast<int>(std::ceil(seconds / layer.seconds())) : 1;
        for (int pass = 0; pass < passes; ++pass) player.PlayPass(pass * layer.seconds(), seconds);
    }
    for (size_t channel = 0; channel < mix.size(); ++channel) {
        AddRoom(mix[channel], score.room, channel);
        // Comes after the room, so that anything the room adds past the end is folded in too, and
        // before the level, because folding can raise the peak.
        if (loop) WrapRound(mix[channel], SampleCount(seconds));
    }
    SetLevel(mix, score.level);
    if (!loop) TrimTail(mix, SampleCount(seconds));
    return mix;
}

}  // namespace Bake::Sound
