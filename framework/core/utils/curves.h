#pragma once

#include <vector>

#include "framework/core/prelude.h"

// Paths through space, followed as `t` goes from 0 to 1.
namespace Tarnwick::Utils {

/// A Bézier curve with one control point.
struct QuadBez {
    Vec3 st;
    Vec3 en;
    Vec3 ctrl;

    Vec3 Interp(float t) const;
    Vec3 Velocity(float t) const;
    /// Measured along ten chords.
    float length() const;
};

/// A Bézier curve with two control points.
struct CubicBez {
    Vec3 st;
    Vec3 en;
    Vec3 ctrl1;
    Vec3 ctrl2;

    Vec3 Interp(float t) const;
    Vec3 Velocity(float t) const;
};

/// A Catmull-Rom spline through four or more points, of which the first and the last only shape its ends.
struct CRSpline {
    std::vector<Vec3> pts;

    Vec3 Interp(float t) const;
    Vec3 Velocity(float t) const;
};

}  // namespace Tarnwick::Utils
