#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Bake::Sound {

/// Samples a second. Soft instruments have nothing to say above half of it.
inline constexpr int kSampleRate = 32000;
inline constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// One channel of sound, full scale at 1.
using Signal = std::vector<float>;

inline size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}
inline float SecondsAt(size_t sample) {
    return static_cast<float>(sample) / kSampleRate;
}

/// Random numbers that are the same on every machine, so a recipe always gives the same sound.
class Dice {
public:
    explicit Dice(uint32_t seed) : state(seed * 2654435761u + 1u) {}

    /// In [0, 1).
    float Unit() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / (1 << 24);
    }
    /// In [-1, 1).
    float Signed() { return 2 * Unit() - 1; }

private:
    uint32_t state;
};

/// A band-pass filter that stays stable while its pitch moves.
class Resonator {
public:
    /// `sharpness` is the centre frequency over the width of the band.
    void Tune(float hertz, float sharpness);
    float Filter(float input);

private:
    float slope = 0, damping = 1, scale = 1;
    float band = 0, low = 0;
};

/// The root mean square of the signal's loudest stretch of `seconds`.
float Loudness(const Signal& signal, float seconds);
float Peak(const Signal& signal);
void Amplify(Signal& signal, float gain);
/// Brings the last `seconds` smoothly to silence.
void FadeOut(Signal& signal, float seconds);

}  // namespace Bake::Sound
