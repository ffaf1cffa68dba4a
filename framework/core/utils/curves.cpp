/*
 * Evaluates position and velocity on quadratic and cubic Bézier curves and on a Catmull-Rom
 * spline, with `t` running from 0 to 1 over the whole curve. The cubic Bézier is built from
 * quadratic ones, whose members are initialised in the order start, end, control.
 */
#include "framework/core/utils/curves.h"

namespace Tarnwick::Utils {
namespace {

/// The spline's segment at `t`: a cubic in `u`.
struct Segment {
    Segment(const std::vector<Vec3>& points, float t) {
        const int segments = static_cast<int>(points.size()) - 3;
        // Five points make two segments: `t` = 0.75 gives index 1 and `u` = 0.5, between the third
        // and fourth points. The clamp keeps `t` = 1 in the last segment, with `u` = 1. Fewer than
        // four points make the index negative, and `at` throws.
        const int index = std::min(FloorToInt(t * static_cast<float>(segments)), segments - 1);
        u = t * static_cast<float>(segments) - static_cast<float>(index);
        const Vec3 a = points.at(index);
        const Vec3 b = points.at(index + 1);
        const Vec3 c = points.at(index + 2);
        const Vec3 d = points.at(index + 3);
        cubic = (-a + 3.0f * b - 3.0f * c + d) / 2.0f;
        square = (2.0f * a - 5.0f * b + 4.0f * c - d) / 2.0f;
        linear = (c - a) / 2.0f;
        constant = b;
    }

    float u;
    Vec3 cubic, square, linear, constant;
};

}  // namespace

Vec3 QuadBez::Interp(float t) const {
    return (1 - t) * (1 - t) * st + 2 * (1 - t) * t * ctrl + t * t * en;
}
Vec3 QuadBez::Velocity(float t) const {
    return 2.0f * LerpUnclamped(ctrl - st, en - ctrl, t);
}

float QuadBez::length() const {
    // Ten straight chords stand in for the curve, so a bent one measures slightly short.
    constexpr int kChords = 10;
    float sum = 0;
    for (int i = 0; i < kChords; ++i) {
        sum += glm::distance(Interp(static_cast<float>(i) / kChords), Interp(static_cast<float>(i + 1) / kChords));
    }
    return sum;
}

Vec3 CubicBez::Interp(float t) const {
    return LerpUnclamped(QuadBez{st, ctrl2, ctrl1}.Interp(t), QuadBez{ctrl1, en, ctrl2}.Interp(t), t);
}

Vec3 CubicBez::Velocity(float t) const {
    return 3.0f * QuadBez{ctrl1 - st, en - ctrl2, ctrl2 - ctrl1}.Interp(t);
}

Vec3 CRSpline::Interp(float t) const {
    const Segment s(pts, t);
    return ((s.cubic * s.u + s.square) * s.u + s.linear) * s.u + s.constant;
}

Vec3 CRSpline::Velocity(float t) const {
    const Segment s(pts, t);
    // The derivative is by `u`, so it is a speed per segment, not per whole spline.
    return (3.0f * s.cubic * s.u + 2.0f * s.square) * s.u + s.linear;
}

}  // namespace Tarnwick::Utils
