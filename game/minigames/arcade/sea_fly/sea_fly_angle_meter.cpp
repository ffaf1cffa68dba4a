/*
 * Maps the angle that `BirdAngleTrigger` reads from the swing through a curve onto a slider in
 * every frame, and fades the meter in or out by a node's flag.
 */
#include "game/minigames/arcade/sea_fly/sea_fly_angle_meter.h"

#include "game/minigames/arcade/sea_fly/bird_angle_trigger.h"
#include "platform/scene/type.h"
#include "platform/time/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/widgets/slider.h"

namespace Vesk::MiniGames::SeaFly {
namespace {

constexpr float kSpringiness = 5;

}  // namespace

PLATFORM_TYPE(SeaFlyAngleMeter, Component);

void SeaFlyAngleMeter::Describe(Type<SeaFlyAngleMeter>& type) {
    type.Field("slider", &SeaFlyAngleMeter::slider)
        .Field("birdAngle", &SeaFlyAngleMeter::birdAngle)
        .Field("curve", &SeaFlyAngleMeter::curve)
        .Field("canvasGroup", &SeaFlyAngleMeter::canvasGroup)
        .Field("activeGO", &SeaFlyAngleMeter::activeGO);
}

void SeaFlyAngleMeter::OnFrame() {
    slider->setValue(curve.Evaluate(birdAngle->angle()));
    // The slider is fed even while the meter is faded out, so it is already right when it
    // reappears. At 60 frames a second a step covers a twelfth of the gap that is left.
    canvasGroup->alpha = Lerp(canvasGroup->alpha, activeGO->active() ? 1 : 0, kSpringiness * Time::delta());
}

}  // namespace Vesk::MiniGames::SeaFly
