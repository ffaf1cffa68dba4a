#include "tools/bake/sound/room.h"

#include <cmath>

namespace Bake::Sound {
namespace {

// Delays in samples. They are primes, so that no two echoes keep coinciding.
constexpr size_t kWallDelays[] = {809, 877, 937, 1009, 1087, 1163, 1249, 1361};
constexpr size_t kSmearDelays[] = {163, 241, 317, 409};
constexpr size_t kChannelSpread = 18;

/// Adds the sound bouncing between two soft walls until it has died after `seconds`.
void AddEchoes(const Signal& dry, Signal& wet, size_t delay, float seconds) {
    constexpr float kSoftness = 0.35f;
    const float feedback = std::pow(0.001f, SecondsAt(delay) / seconds);
    Signal line(delay);
    float muffled = 0;
    for (size_t i = 0, slot = 0; i < dry.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        muffled += (line[slot] - muffled) * (1 - kSoftness);
        wet[i] += muffled;
        line[slot] = dry[i] + muffled * feedback;
    }
}

/// Blurs single echoes into a wash without colouring them.
void Smear(Signal& signal, size_t delay) {
    constexpr float kFeedback = 0.55f;
    Signal line(delay);
    for (size_t i = 0, slot = 0; i < signal.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        const float stored = signal[i] + line[slot] * kFeedback;
        signal[i] = line[slot] - stored * kFeedback;
        line[slot] = stored;
    }
}

}  // namespace

void AddRoom(Signal& signal, float size, size_t channel) {
    if (size <= 0) return;
    const float tail = 0.3f + 3 * size;
    const float share = 0.2f * std::pow(size, 0.7f);
    signal.resize(signal.size() + SampleCount(tail));
    Signal wet(signal.size());
    for (size_t delay : kWallDelays) AddEchoes(signal, wet, delay + channel * kChannelSpread, tail);
    for (size_t delay : kSmearDelays) Smear(wet, delay + channel * kChannelSpread);
    for (size_t i = 0; i < signal.size(); ++i) signal[i] += wet[i] * share;
}

}  // namespace Bake::Sound
