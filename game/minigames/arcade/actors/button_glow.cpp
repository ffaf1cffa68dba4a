/*
 * Fills a glow value `f` while the plate is turned clockwise fast enough and lets it sink
 * otherwise. Two sprites take their opacity from `f` through a curve each, and listeners get the
 * value every frame. Once full, it stays full.
 */
#include "game/minigames/arcade/actors/button_glow.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::Levels::Cave {
namespace {

constexpr float kLeastDegreesPerSecond = 50;

/// Degrees clockwise from up.
float Heading(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    // With x before y, up (0, 1) gives 0 degrees and right (1, 0) gives 90.
    return Degrees(std::atan2(forward.x, forward.y));
}

}  // namespace

PLATFORM_TYPE(ButtonGlow, Component);

void ButtonGlow::Describe(Type<ButtonGlow>& type) {
    type.Field("plate", &ButtonGlow::plate)
        .Field("curveA", &ButtonGlow::curveA)
        .Field("curveB", &ButtonGlow::curveB)
        .Field("spriteA", &ButtonGlow::spriteA)
        .Field("spriteB", &ButtonGlow::spriteB)
        .Field("f", &ButtonGlow::f)
        .Field("factor", &ButtonGlow::factor)
        .Field("onValueChange", &ButtonGlow::onValueChange);
}

void ButtonGlow::OnFrame() {
    const float seconds = Time::delta();
    const float turned = DeltaAngle(Heading(lastRotation), Heading(plate->rotation()));
    lastRotation = plate->rotation();
    // Turning the other way gives a negative angle and never counts. In a frame of 0.02 seconds
    // the plate must turn by more than 1 degree.
    if (turned > kLeastDegreesPerSecond * seconds) f += seconds / factor;
    f = Clamp01(f);
    spriteA->color = kWhite.WithAlpha(curveA.Evaluate(f));
    spriteB->color = kWhite.WithAlpha(curveB.Evaluate(f));
    // This also runs while the plate turns, so the net gain is half: with a `factor` of 2, `f`
    // rises by 0.5 - 0.25 = 0.25 a second and fills in about 4 seconds.
    if (f < 1) f -= seconds / (factor * 2);
    onValueChange(f);
}

}  // namespace Vesk::Levels::Cave
