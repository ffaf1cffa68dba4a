/*
 * Computes eased values, swings and nearest points as pure functions of their arguments. Most
 * easings bend `value` into a new fraction and then interpolate with it; the springy ones share
 * `Spring` and the quadratic ones `InOutQuad`. Vector forms apply one fraction to the whole
 * vector, except `Overshoot`, which works axis by axis.
 */
#include "framework/core/utils/maths_x_uv.h"

namespace Tarnwick::Utils::MathsxUV {
namespace {

// Gives exactly 0 at 0 and 1 at 1, but passes 1 in between: 0.5 with power 3 gives about 1.05. The
// callers therefore interpolate unclamped, or the overshoot would be lost. A lower power speeds up
// the swing earlier.
float Spring(float value, float power) {
    const float v = Clamp01(value);
    const float swing = std::sin(v * kPi * (0.2f + 2.5f * std::pow(v, power))) * std::pow(1 - v, 2.2f);
    return (swing + v) * (1 + 1.2f * (1 - v));
}

// The halves meet at 0.5: with duration 2, time 0.5 gives 0.125 and time 1.5 gives 0.875. Time is
// not clamped, so past the end the curve turns back down. The duration must not be zero.
float InOutQuad(float t, float duration) {
    const float u = t / (duration / 2);
    return u < 1 ? u * u / 2 : (1 - (u - 1) * (u - 3)) / 2;
}

}  // namespace

Vec3 Hermite(Vec3 start, Vec3 end, float value) {
    return Platform::Lerp(start, end, value * value * (3 - 2 * value));
}
float Sinerp(float start, float end, float value) {
    return Platform::Lerp(start, end, std::sin(value * kPi / 2));
}
Vec3 Sinerp(Vec3 start, Vec3 end, float value) {
    return Platform::Lerp(start, end, std::sin(value * kPi / 2));
}
float Coserp(float start, float end, float value) {
    return Platform::Lerp(start, end, 1 - std::cos(value * kPi / 2));
}
float Berp(float start, float end, float value) {
    return LerpUnclamped(start, end, Spring(value, 3));
}
float Ferp(float start, float end, float value) {
    return LerpUnclamped(start, end, Spring(value, 2));
}
Vec3 Ferp(Vec3 start, Vec3 end, float value) {
    return LerpUnclamped(start, end, Spring(value, 2));
}
// Returns a weight from 0 to 1, not a value between `min` and `max`.
float SmoothStep(float x, float min, float max) {
    return Platform::SmoothStep(0, 1, InverseLerp(min, max, x));
}
float Lerp(float start, float end, float value) {
    return (1 - value) * start + value * end;
}

float Clerp(float start, float end, float value) {
    float turn = end - start;
    // From 350 to 10 the turn of -340 becomes 20, so halfway is 360. One correction is enough only
    // while the angles are less than 540 apart.
    if (std::abs(turn) > 180) turn -= 360 * Sign(turn);
    return start + turn * value;
}

float Bounce(float x) {
    constexpr float kNearlyATurn = 6.28f;  // The bounces were timed with this, not with two pi.
    return std::abs(std::sin(kNearlyATurn * (x + 1) * (x + 1)) * (1 - x));
}

// `changeInValue` is the difference, not the end value: going from 10 to 30 takes 20.
float QuadraticEase(float t, float startValue, float changeInValue, float duration) {
    return startValue + changeInValue * InOutQuad(t, duration);
}

Vec3 QuadraticEase(float t, Vec3 startValue, Vec3 changeInValue, float duration) {
    return startValue + changeInValue * InOutQuad(t, duration);
}

float Overshoot(float amp, float startVal, float endVal, float t, float dur, float freq, float decay) {
    const float w = 2 * kPi * freq;
    // Dividing by `w` makes `amp` the speed at the moment `dur`, not the height of the swing.
    // `freq` must not be zero.
    const float swing = std::sin((t - dur) * w) / std::exp((t - dur) * decay) / w * amp;
    return startVal < endVal ? endVal + swing : endVal - swing;
}

Vec3 Overshoot(float amp, Vec3 startVal, Vec3 endVal, float t, float dur, float freq, float decay) {
    Vec3 result;
    // The side of the swing is chosen for each axis by its own start and end.
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = Overshoot(amp, startVal[axis], endVal[axis], t, dur, freq, decay);
    return result;
}

Vec3 NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
    const Vec3 direction = Normalized(lineEnd - lineStart);
    return lineStart + direction * glm::dot(point - lineStart, direction);
}

Vec3 NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
    const Vec3 direction = Normalized(lineEnd - lineStart);
    return lineStart +
           direction * std::clamp(glm::dot(point - lineStart, direction), 0.0f, glm::distance(lineStart, lineEnd));
}

bool Approx(float val, float about, float range) {
    return std::abs(val - about) < range;
}
bool Approx(Vec3 val, Vec3 about, float range) {
    // Comparing squares avoids a square root; a distance equal to `range` does not count.
    return glm::dot(val - about, val - about) < range * range;
}

}  // namespace Tarnwick::Utils::MathsxUV
