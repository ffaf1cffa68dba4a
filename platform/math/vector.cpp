/*
 * Does vector and rotation arithmetic on top of glm. Most of the 2D functions lift their input to
 * z = 0 and use the 3D ones, so both follow the same rules. Directions go through `Normalized`,
 * whose zero result marks input without a usable direction; the rotation builders test for it and
 * fall back instead of dividing by almost nothing.
 */
#include "platform/math/vector.h"

#include <ostream>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

namespace Platform {
namespace {

constexpr float kNoLength = 1e-5f;

/// Into 0..360, with a rounding error below zero staying at zero.
float WrappedDegrees(double radians) {
    constexpr double kRoundingError = 1e-4;
    const double degrees = radians * 180 / std::numbers::pi;
    // -90 becomes 270, but -0.00001 becomes 0 rather than almost 360.
    return static_cast<float>(degrees < -kRoundingError ? degrees + 360 : std::max(degrees, 0.0));
}

}  // namespace

Vec2 Normalized(Vec2 v) {
    return Normalized(Vec3(v, 0));
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kNoLength ? v / length : Vec3(0);
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return ClampLength(Vec3(v, 0), maxLength);
}
Vec3 ClampLength(Vec3 v, float maxLength) {
    return glm::length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return MoveTowards(Vec3(from, 0), Vec3(to, 0), maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // A negative step moves away from `to`, so the distance test alone would not stop a division
    // by zero when both points coincide.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

float Angle(Vec2 a, Vec2 b) {
    return Angle(Vec3(a, 0), Vec3(b, 0));
}

float Angle(Vec3 a, Vec3 b) {
    // In double and by the arc tangent, so that a diagonal comes out as exactly 45.
    const glm::dvec3 u(a);
    const glm::dvec3 v(b);
    const double sine = glm::length(glm::cross(u, v));
    const double cosine = glm::dot(u, v);
    // A zero vector makes both terms zero. The test keeps a negative zero in `cosine` from turning
    // that into 180.
    return sine == 0 && cosine == 0 ? 0 : static_cast<float>(std::atan2(sine, cosine) * 180 / std::numbers::pi);
}

float SignedAngle(Vec2 from, Vec2 to) {
    return SignedAngle(Vec3(from, 0), Vec3(to, 0), kForward);
}
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // `Sign` gives 1 for zero, so opposite vectors come out as +180 whatever the axis.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat FromEuler(Vec3 degrees) {
    // In a quaternion product the rightmost factor acts first.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    constexpr double kGimbalLock = 1 - 1e-10;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // glm indexes by column, so `m[2]` is where +z ends up, and its y is minus the sine of the x
    // angle. The clamp keeps rounding from pushing it outside the domain of `asin`.
    const double sineX = std::clamp(-m[2][1], -1.0, 1.0);
    const float x = WrappedDegrees(std::asin(sineX));
    // Looking straight up or down, y and z turn about the same line and cannot be told apart. The
    // whole turn goes to y: (90, 30, 10) comes back as about (90, 20, 0), the same rotation.
    if (std::abs(sineX) > kGimbalLock) return {x, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, WrappedDegrees(std::atan2(m[2][0], m[2][2])), WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(glm::cross(Normalized(up), forward));
    // There is no right-hand side when `up` is zero or runs along `forward`. The shortest turn
    // from +z is used then, and a zero `forward` gives no rotation.
    if (right == Vec3(0)) return FromToRotation(kForward, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    Vec3 axis = Normalized(glm::cross(from, to));
    // The cross product vanishes for vectors that are parallel, opposite or zero. Opposite ones
    // still need a half turn, so an axis has to be chosen: from +x to -x it is +z.
    if (axis == Vec3(0)) {
        if (glm::dot(from, to) >= 0) return {};
        // Any axis across the two will do; for vectors in the picture this one keeps them there.
        axis = std::abs(from.z) < 0.9f ? kForward - from * from.z : kUp - from * from.y;
    }
    return AngleAxis(Angle(from, to), axis);
}

Quat Inverse(Quat rotation) {
    return glm::inverse(rotation);
}
float Dot(Quat a, Quat b) {
    return glm::dot(a, b);
}

float Angle(Quat a, Quat b) {
    const Quat between = Inverse(a) * b;
    // The vector part and w are the sine and cosine of half the angle. Taking w without its sign
    // treats q and -q as the one rotation they are, which keeps the result within 0..180.
    return Degrees(2 * std::atan2(glm::length(Vec3(between.x, between.y, between.z)), std::abs(between.w)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // Flipping the sign of `to` leaves its rotation unchanged but brings it to the same side as
    // `from`; otherwise the two could nearly cancel out in the sum.
    return glm::normalize(from * (1 - t) + to * (t * Sign(Dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace Platform

namespace glm {

// These stand in namespace glm because `Vec2` and the others are aliases of glm types, and
// argument-dependent lookup searches the namespace of the real type.
void PrintTo(const vec2& v, std::ostream* out) {
    *out << fmt::format("({}, {})", v.x, v.y);
}

void PrintTo(const vec3& v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

void PrintTo(const vec4& v, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w);
}

void PrintTo(const quat& q, std::ostream* out) {
    *out << fmt::format("(w {}, x {}, y {}, z {})", q.w, q.x, q.y, q.z);
}

}  // namespace glm
