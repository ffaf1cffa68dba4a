/*
 * Filters, measures and scales signals sample by sample, changing them in place. A Resonator is
 * tuned before it is fed; its two state values carry over between samples, also across a new
 * tuning.
 */
#include "tools/bake/sound/signal.h"

#include <algorithm>
#include <cmath>

namespace Bake::Sound {

void Resonator::Tune(float hertz, float sharpness) {
    constexpr float kHighest = 0.45f * kSampleRate;
    // The tangent grows without bound towards half the sample rate, hence the cap at 14400 Hz.
    slope = std::tan(kTau / 2 * std::min(hertz, kHighest) / kSampleRate);
    damping = 1 / sharpness;
    scale = 1 / (1 + slope * (slope + damping));
}

float Resonator::Filter(float input) {
    const float nextBand = scale * (band + slope * (input - low));
    const float nextLow = low + slope * nextBand;
    band = 2 * nextBand - band;
    low = 2 * nextLow - low;
    return nextBand * damping;
}

float Loudness(const Signal& signal, float seconds) {
    const size_t window = SampleCount(seconds);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        // Drops the sample that leaves the window, so the cost does not grow with the window's
        // length.
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Amplify(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

void FadeOut(Signal& signal, float seconds) {
    const size_t count = std::min(signal.size(), SampleCount(seconds));
    for (size_t i = 0; i < count; ++i) {
        // Counts back from the end, so the very last sample is multiplied by 0.
        const float left = static_cast<float>(i) / static_cast<float>(count);
        signal[signal.size() - 1 - i] *= 0.5f - 0.5f * std::cos(kTau / 2 * left);
    }
}

}  // namespace Bake::Sound
