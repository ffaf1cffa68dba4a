/*
 * Redraws the aim as a fresh burst of particles on each call of `ShowLineMid`, placing them along
 * a quadratic curve whose length sets their number. `offset` carries over from call to call, which
 * keeps the dots moving.
 */
#include "game/minigames/arcade/sling/aim_renderer.h"

#include "framework/core/utils/curves.h"
#include "platform/particles/particle_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Sling {

namespace {
constexpr float kFewestPoints = 2;
constexpr float kMostPoints = 30;
constexpr float kLengthOfMostPoints = 400;
constexpr float kDotDepth = -30;
constexpr float kDotSeconds = 1;
constexpr Color kInvalid{1, 0, 0, 1};
}  // namespace

PLATFORM_TYPE(AimRenderer, Component);

void AimRenderer::Describe(Type<AimRenderer>& type) {
    type.Field("particles", &AimRenderer::particles)
        .Field("offsetRate", &AimRenderer::offsetRate)
        .Field("maxF", &AimRenderer::maxF);
}

Gradient AimRenderer::GetColors(std::span<const Color> colors, std::span<const float> times) {
    Gradient gradient;
    // The shorter span decides: three colours with two times give two keys.
    for (std::size_t i = 0; i < std::min(colors.size(), times.size()); ++i)
        gradient.keys.push_back({times[i], colors[i]});
    return gradient;
}

void AimRenderer::setIsValid(bool valid) {
    if (std::exchange(isValid_, valid) != valid) particles->material.SetColor("_TintColor", valid ? kWhite : kInvalid);
}

void AimRenderer::ShowLineMid(Vec3 start, Vec3 control) {
    // The end mirrors the start across the control point at the start's height: from (0, 0) with
    // control (100, 50) it is (200, 0).
    const Tarnwick::Utils::QuadBez arc{start, {2 * control.x - start.x, start.y, start.z}, control};
    lineLength = arc.length();
    // A length of 200 is half of 400 and gives 16 dots.
    pointCount = RoundToInt(Lerp(kFewestPoints, kMostPoints, lineLength / kLengthOfMostPoints));

    // Dots live for a second, so without this the arcs of earlier frames would pile up.
    ClearLine();
    for (int i = 0; i < pointCount; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(pointCount);
        // The offset moves on with every dot, so that they shimmer rather than march.
        offset += Time::delta() * offsetRate;
        // With a share of 0.2, an offset of 0.25 drops to 0.05, and the dot sits at 0.25.
        if (offset >= share) offset -= share;
        const float t = share + offset;
        particles->Emit({.position = Vec3(Vec2(arc.Interp(t)), kDotDepth),
                         .color = kWhite.WithAlpha(1 - std::min(t / maxF, 1.0f)),
                         .lifetime = kDotSeconds});
        // Checked after emitting, so one dot may lie past the limit, but its alpha is 0. With 16
        // dots and a limit of 0.25, the loop ends after the sixth.
        if (share > maxF) break;
    }
}

void AimRenderer::ClearLine() {
    particles->Clear();
}

}  // namespace Vesk::MiniGames::Sling
