#pragma once

#include <cmath>
#include <string_view>

#include "framework/core/prelude.h"

// Small operations on vectors, rotations, colours and numbers.
namespace Tarnwick::Utils::Extensions {

inline Vec3 Clone(Vec3 v) {
    return v;
}
inline Vec3 Copy(Vec3 v, float addX = 0, float addY = 0, float addZ = 0) {
    return v + Vec3(addX, addY, addZ);
}
inline Vec3 CopyWithNewX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
inline Vec3 CopyWithNewY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline Vec3 CopyWithNewZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}
inline Vec3 CopyWithAddedZ(Vec3 v, float z) {
    return Copy(v, 0, 0, z);
}
inline Vec3 ZeroX(Vec3 v) {
    return CopyWithNewX(v, 0);
}
inline Vec3 ZeroY(Vec3 v) {
    return CopyWithNewY(v, 0);
}
inline Vec3 ZeroZ(Vec3 v) {
    return CopyWithNewZ(v, 0);
}
inline Vec3 GetAbs(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

inline Vec3 PointMul(Vec3 v, Vec3 other) {
    return v * other;
}
inline Vec2 PointMul(Vec2 v, Vec2 other) {
    return v * other;
}
inline Vec3 PointMul(Vec3 v, float x, float y, float z) {
    return v * Vec3(x, y, z);
}
inline Vec2 PointMul(Vec2 v, float x, float y) {
    return v * Vec2(x, y);
}
inline Vec3 PointDiv(Vec3 v, Vec3 other) {
    return v / other;
}
inline Vec2 PointDiv(Vec2 v, Vec2 other) {
    return v / other;
}
inline Vec3 PointDiv(Vec3 v, float x, float y, float z) {
    return v / Vec3(x, y, z);
}
inline Vec2 PointDiv(Vec2 v, float x, float y) {
    return v / Vec2(x, y);
}

inline float DistanceNotIncludingZ(Vec3 a, Vec3 b) {
    return glm::distance(Vec2(a), Vec2(b));
}

/// `min` is in the range, `max` is not.
inline bool InRange(float value, float min, float max) {
    return min <= value && value < max;
}
inline bool InRange(Vec3 v, Vec3 min, Vec3 max) {
    return InRange(v.x, min.x, max.x) && InRange(v.y, min.y, max.y) && InRange(v.z, min.z, max.z);
}
inline bool InDotRange(Vec3 v, Vec3 other, float min, float max) {
    return InRange(glm::dot(v, other), min, max);
}

/// Also true of a vector whose squared length overflows.
inline bool IsInfinity(Vec3 v) {
    return std::isinf(glm::dot(v, v));
}
inline bool IsNaN(Vec3 v) {
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

/// In degrees; negative when the direction points away from `referenceRight`.
inline float SignAngle(Vec3 referenceForward, Vec3 newDirection, Vec3 referenceRight) {
    return Angle(referenceForward, newDirection) * Sign(glm::dot(newDirection, referenceRight));
}

inline Vec3 RotateAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    return pivot + FromEuler(angles) * (point - pivot);
}
/// The turn from `from` to `to`, as seen from `from`.
inline Quat Relative(Quat from, Quat to) {
    return Inverse(from) * to;
}

/// Takes the share `f` of `a` and the rest of `b`, component by component.
inline Vec3 CombineByFactor(Vec3 a, Vec3 b, Vec3 f) {
    return a * f + b * (1.0f - f);
}
inline Quat CombineByFactor(Quat a, Quat b, Vec4 f) {
    return {a.w * f.w + b.w * (1 - f.w), CombineByFactor(Vec3(a.x, a.y, a.z), Vec3(b.x, b.y, b.z), Vec3(f))};
}

inline Color ChangeAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

namespace MathsExt {
/// It has the number's sign.
inline float Fraction(float number) {
    return number - std::trunc(number);
}
}  // namespace MathsExt

}  // namespace Tarnwick::Utils::Extensions
