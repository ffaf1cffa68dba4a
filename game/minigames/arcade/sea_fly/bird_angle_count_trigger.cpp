/*
 * Turns the swinging of a bar into a charge that triggers an interaction. On each frame the charge
 * cools, loosens the hinge and moves the slider, and then either fires the interaction or takes in
 * more through Pump. Pump rewards swinging from side to side, not holding the bar at one end.
 */
#include "game/minigames/arcade/sea_fly/bird_angle_count_trigger.h"

#include <fmt/format.h>

#include "framework/input/controls_settings.h"
#include "framework/pnc/interactions/interaction.h"
#include "game/minigames/arcade/sea_fly/sea_fly_swing_bar.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"
#include "platform/time/time.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/slider.h"

namespace Vesk::MiniGames::SeaFly {
namespace {

constexpr float kSpringiness = 5;
constexpr float kStiffSpring = 300000;
constexpr float kSlackSpring = 50000;
constexpr float kPumpingBar = 0.3f;  // from the middle

}  // namespace

PLATFORM_TYPE(BirdAngleCountTrigger, Component);

void BirdAngleCountTrigger::Describe(Type<BirdAngleCountTrigger>& type) {
    type.Field("text", &BirdAngleCountTrigger::text)
        .Field("slider", &BirdAngleCountTrigger::slider)
        .Field("interaction", &BirdAngleCountTrigger::interaction)
        .Field("swingWar", &BirdAngleCountTrigger::swingWar)
        .Field("hingeJoint", &BirdAngleCountTrigger::hingeJoint)
        .Field("factor", &BirdAngleCountTrigger::factor)
        .Field("multi", &BirdAngleCountTrigger::multi)
        .Field("maxMulti", &BirdAngleCountTrigger::maxMulti)
        .Field("coolDownf", &BirdAngleCountTrigger::coolDownf)
        .Field("countToInteractionTouch", &BirdAngleCountTrigger::countToInteractionTouch)
        .Field("countToInteractionGamepad", &BirdAngleCountTrigger::countToInteractionGamepad);
}

int BirdAngleCountTrigger::countToInteraction() const {
    return Tarnwick::Controls::ControlsSettings::isGamePadKeyboard() ? countToInteractionGamepad
                                                                     : countToInteractionTouch;
}

void BirdAngleCountTrigger::OnFrame() {
    // The slider trails behind the charge, which is itself kept in value.
    slider->setValue(Lerp(slider->value(), value, kSpringiness * Time::delta()));
    if (value > 0) value -= coolDownf * Time::delta();
    // The fuller the charge, the softer the spring: 300000 when empty, 175000 at half and 50000
    // when full.
    hingeJoint->spring = Lerp(kStiffSpring, kSlackSpring, value / maxValue);
    if (value >= maxValue) {
        // There is no pumping at full charge, so from here value can only cool down.
        interaction->Do();
    } else {
        Pump(swingWar->value());
    }
}

void BirdAngleCountTrigger::Pump(float bar) {
    const bool downwards = direction > 0;
    // Mirrors the bar by direction, so that one pair of tests serves both ends.
    const float along = downwards ? -bar : bar;
    if (along < -kPumpingBar) {
        // The bar has reached the end that was due, so the pumping time is refilled and the
        // direction turns. With direction 1 and a bar of 0.4, along is -0.4 and direction becomes
        // -1; on the next frame along is 0.4 and the charge grows.
        multi = maxMulti;
        direction = downwards ? -1 : 1;
        return;
    }
    if (multi <= 0) return;
    if (along > kPumpingBar) {
        value += factor * Time::delta();
        // Uses up the pumping time, so one end yields at most about maxMulti seconds of charge
        // before the bar must swing to the other.
        multi -= Time::delta();
    }
    if (downwards && text) text->text = fmt::format("{}/{}", count, countToInteraction());
}

}  // namespace Vesk::MiniGames::SeaFly
