/*
 * Keeps the buoy's looping clip in step with the `GoalFlag` model. While enabled it listens for
 * `onFlagChange` and picks one of two sequences from the flag's `taken` state; `Restart` and
 * `ToPlace` set the clip and the position directly from outside.
 */
#include "game/minigames/logic/ducks/views/goal_flag_renderer.h"

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/logic/ducks/model/waypoint.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ducks {

using Tarnwick::ClipRefs::WrapMode;

PLATFORM_TYPE(GoalFlagRenderer, Component);

void GoalFlagRenderer::Describe(Type<GoalFlagRenderer>& type) {
    type.Field("goalFlag", &GoalFlagRenderer::goalFlag)
        .Field("clipRef", &GoalFlagRenderer::clipRef)
        .Field("idleFlag", &GoalFlagRenderer::idleFlag)
        .Field("idleNoFlag", &GoalFlagRenderer::idleNoFlag)
        .Operation("ToPlace", &GoalFlagRenderer::ToPlace);
}

void GoalFlagRenderer::OnEnable() {
    goalFlag->onFlagChange.AddOnce(this, &GoalFlagRenderer::OnFlagChange);
}

void GoalFlagRenderer::OnDisable() {
    // The flag may already be gone when the view is disabled, and then there is no listener to
    // remove.
    if (goalFlag) goalFlag->onFlagChange.RemoveAll(this);
}

void GoalFlagRenderer::OnFlagChange(GoalFlag& flag) {
    taken = flag.taken;
    clipRef->SetSequence(taken ? idleNoFlag : idleFlag, true, WrapMode::Loop);
}

// Loops the flag's sequence at once instead of waiting for a change event.
void GoalFlagRenderer::Restart() {
    taken = goalFlag->taken;
    clipRef->SetSequence(idleFlag, true, WrapMode::Loop);
}

void GoalFlagRenderer::ToPlace() {
    node().setPosition(goalFlag->waypoint->node().position());
}

std::vector<std::string> GoalFlagRenderer::SequenceNames() const {
    return clipRef->SequenceNames();
}

}  // namespace Vesk::MiniGames::Ducks
