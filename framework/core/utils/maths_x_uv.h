#pragma once

#include "framework/core/prelude.h"

/// Easing between two numbers or vectors, as `value` goes from 0 to 1.
namespace Tarnwick::Utils::MathsxUV {

Vec3 Hermite(Vec3 start, Vec3 end, float value);
/// Eases out.
float Sinerp(float start, float end, float value);
Vec3 Sinerp(Vec3 start, Vec3 end, float value);
/// Eases in.
float Coserp(float start, float end, float value);
/// Overshoots and springs back; `Ferp` springs a little sooner.
float Berp(float start, float end, float value);
float Ferp(float start, float end, float value);
Vec3 Ferp(Vec3 start, Vec3 end, float value);
float SmoothStep(float x, float min, float max);
/// Not clamped.
float Lerp(float start, float end, float value);
/// Between two angles the short way; the result is not wrapped.
float Clerp(float start, float end, float value);
float Bounce(float x);

float QuadraticEase(float t, float startValue, float changeInValue, float duration);
Vec3 QuadraticEase(float t, Vec3 startValue, Vec3 changeInValue, float duration);
/// A dying swing about `endVal`, from the time `dur` on.
float Overshoot(float amp, float startVal, float endVal, float t, float dur, float freq, float decay);
Vec3 Overshoot(float amp, Vec3 startVal, Vec3 endVal, float t, float dur, float freq, float decay);

/// On the whole line; `NearestPointStrict` keeps between its two points.
Vec3 NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point);
Vec3 NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point);
bool Approx(float val, float about, float range);
bool Approx(Vec3 val, Vec3 about, float range);

}  // namespace Tarnwick::Utils::MathsxUV
