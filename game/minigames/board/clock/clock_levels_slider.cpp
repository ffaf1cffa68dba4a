/*
 * Eases the row of levels along x to the one asked for. SlideToLevel sets the goal and enables the
 * component, and OnFrame disables it again on arrival.
 */
#include "game/minigames/board/clock/clock_levels_slider.h"

#include "platform/core/application.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::ClockGame {

namespace {
constexpr float kArrivalDistance = 0.01f;
}

PLATFORM_TYPE(ClockLevelsSlider, Component);

void ClockLevelsSlider::Describe(Type<ClockLevelsSlider>& type) {
    type.Field("level", &ClockLevelsSlider::level)
        .Field("offset", &ClockLevelsSlider::offset)
        .Field("spring", &ClockLevelsSlider::spring)
        .Field("trans", &ClockLevelsSlider::trans)
        .Operation("SlideToLevel", &ClockLevelsSlider::SlideToLevel)
        .Operation("Slide", &ClockLevelsSlider::Slide);
}

void ClockLevelsSlider::OnCreate() {
    // Keeps the row's own y and z, since later only x is changed.
    goalPosition = trans->localPosition();
    setEnabled(false);
}

void ClockLevelsSlider::SlideToLevel(int target) {
    // With an offset of 10, level 3 lies at x = 30.
    goalPosition.x = static_cast<float>(target) * offset;
    // Outside play the row jumps to the goal without waiting for frames.
    if (!Application::current().isPlaying) trans->setLocalPosition(goalPosition);
    setEnabled(true);
}

void ClockLevelsSlider::OnFrame() {
    const Vec3 next = Lerp(trans->localPosition(), goalPosition, Time::delta() * spring);
    const bool arrived = glm::distance(next, goalPosition) < kArrivalDistance;
    // Each frame covers only a share of the rest, so the last 0.01 is closed by a jump.
    trans->setLocalPosition(arrived ? goalPosition : next);
    setEnabled(!arrived);
}

}  // namespace Vesk::MiniGames::ClockGame
