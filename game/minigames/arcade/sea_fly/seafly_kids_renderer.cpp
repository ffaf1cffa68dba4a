/*
 * Picks a lean from the sign of the applied force in each late frame, and starts a routine when it
 * differs from the last one. The routine plays a transition, if there is one, and then loops the
 * pose. `direction` holds the current goal and is shared with routines still waiting on their
 * transition.
 */
#include "game/minigames/arcade/sea_fly/seafly_kids_renderer.h"

#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "game/minigames/arcade/sea_fly/sea_fly_control.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::SeaFly {

PLATFORM_TYPE(SeaflyKidsRenderer, Component);

void SeaflyKidsRenderer::Describe(Type<SeaflyKidsRenderer>& type) {
    type.Field("seaFlyControl", &SeaflyKidsRenderer::seaFlyControl)
        .Field("clip", &SeaflyKidsRenderer::clip)
        .Field("upSequence", &SeaflyKidsRenderer::upSequence)
        .Field("idleSequence", &SeaflyKidsRenderer::idleSequence)
        .Field("downSequence", &SeaflyKidsRenderer::downSequence)
        .Field("toDownSequence", &SeaflyKidsRenderer::toDownSequence)
        .Field("toUpSequence", &SeaflyKidsRenderer::toUpSequence)
        .Field("upToIdleSequence", &SeaflyKidsRenderer::upToIdleSequence)
        .Field("downToIdleSequence", &SeaflyKidsRenderer::downToIdleSequence);
}

SeaflyKidsRenderer::Direction SeaflyKidsRenderer::wantedDirection() const {
    const float push = seaFlyControl->appliedForce;
    // The value for off is positive, so it must be caught before the sign is read: 2 gives `Idle`,
    // 0.4 gives `Up` and -0.4 gives `Down`.
    if (push >= SeaFlyControl::kOff || push == 0 || !seaFlyControl->isActive()) return Direction::Idle;
    return push > 0 ? Direction::Up : Direction::Down;
}

void SeaflyKidsRenderer::OnLateFrame() {
    if (direction == Direction::Animating) return;
    if (!seaFlyControl->node().activeInHierarchy()) {
        // No goal equals `None`, so the pose is started afresh once the node is active again.
        direction = Direction::None;
        return;
    }
    const Direction goal = wantedDirection();
    // The new goal must be stored before `Start`, because `Lean` compares it with `direction`.
    const Direction from = std::exchange(direction, goal);
    if (goal == from) return;
    switch (goal) {
        case Direction::Up: Start(Lean(goal, toUpSequence, upSequence)); break;
        case Direction::Down: Start(Lean(goal, toDownSequence, downSequence)); break;
        default: Start(Lean(goal, WayToIdle(from), idleSequence));
    }
}

std::string SeaflyKidsRenderer::WayToIdle(Direction from) const {
    if (from == Direction::Up) return upToIdleSequence;
    return from == Direction::Down ? downToIdleSequence : "";
}

// The strings are taken by value because the routine outlives the caller's temporaries while it
// waits.
Routine SeaflyKidsRenderer::Lean(Direction goal, std::string transition, std::string pose) {
    if (!transition.empty()) co_await clip->PlaySeqDo(transition);
    // The push may have changed during the transition. If `Up` gave way to `Down` meanwhile, the
    // routine for `Up` ends here without setting its pose.
    if (direction == goal) clip->SetSequence(pose, true, Tarnwick::ClipRefs::WrapMode::Loop);
}

}  // namespace Vesk::MiniGames::SeaFly
