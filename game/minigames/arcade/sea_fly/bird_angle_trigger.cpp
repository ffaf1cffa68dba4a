/*
 * Compares the swinging node's signed angle with a threshold once a frame, and runs the
 * interaction while the swing is at or beyond it.
 */
#include "game/minigames/arcade/sea_fly/bird_angle_trigger.h"

#include "framework/pnc/interactions/interaction.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::SeaFly {

PLATFORM_TYPE(BirdAngleTrigger, Component);

void BirdAngleTrigger::Describe(Type<BirdAngleTrigger>& type) {
    type.Field("trans", &BirdAngleTrigger::trans)
        .Field("angleThreshold", &BirdAngleTrigger::angleThreshold)
        .Field("interaction", &BirdAngleTrigger::interaction);
}

void BirdAngleTrigger::OnFrame() {
    // With the default of 14, both 14 and -14 degrees count.
    if (std::abs(angle()) >= angleThreshold) interaction->Do();
}

}  // namespace Vesk::MiniGames::SeaFly
