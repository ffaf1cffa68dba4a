#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// Halves go to the even neighbour, as everywhere in the engine.
inline float Round(float value) {
    return std::nearbyint(value);
}
inline int RoundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(double value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(double value) {
    return static_cast<int>(std::ceil(value));
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// 1 for zero too.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
/// `t` is clamped to 0..1, in this and every other `Lerp`.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t);
/// Lands exactly on `to`.
float MoveTowards(float from, float to, float maxStep);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, in degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
bool Approximately(float a, float b);

}  // namespace Platform
