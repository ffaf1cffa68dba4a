/*
 * Turns a needle to follow a scale: OnWeightChange sets the angle to reach, and OnFrame eases
 * pivotPoint towards it.
 */
#include "game/minigames/arcade/crane/machine/cart_screen.h"

#include "game/minigames/arcade/crane/machine/scale.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::RopeMagnet {
namespace {

constexpr float kFirstAngle = 70;
constexpr float kSpringiness = 10;

}  // namespace

PLATFORM_TYPE(CartScreen, Component);

void CartScreen::Describe(Type<CartScreen>& type) {
    type.Field("pivotPoint", &CartScreen::pivotPoint)
        .Field("scale", &CartScreen::scale)
        .Field("minAngel", &CartScreen::minAngel)
        .Field("maxAngel", &CartScreen::maxAngel)
        .Field("animationCurve", &CartScreen::animationCurve);
}

void CartScreen::OnEnable() {
    newAngle = kFirstAngle;
    scale->onWeightChange.AddOnce(this, &CartScreen::OnWeightChange);
}

void CartScreen::OnDisable() {
    if (scale) scale->onWeightChange.RemoveAll(this);
}

void CartScreen::OnWeightChange(float weight, float maxWeight) {
    // With the default angles and curve, half of maxWeight gives Lerp(71, -69, 0.5) = 1 degree.
    newAngle = Lerp(minAngel, maxAngel, animationCurve.Evaluate(InverseLerp(0, maxWeight, weight)));
}

void CartScreen::OnFrame() {
    // LerpAngle and not Lerp, since an angle read back may be 291 where -69 was set, and a plain
    // Lerp would swing the long way round.
    const float angle = LerpAngle(pivotPoint->localEulerAngles().z, newAngle, kSpringiness * Time::delta());
    pivotPoint->setLocalEulerAngles({0, 0, angle});
}

}  // namespace Vesk::MiniGames::RopeMagnet
