/*
 * Slides the bench between two local positions with a routine that covers part of the remaining
 * way each frame. Each slide takes a new serial number, which ends an older one still running.
 */
#include "game/minigames/assembly/robot/work_bench.h"

#include <utility>

#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea {
namespace {

constexpr float kSlideRate = 3;
constexpr float kSnapDistance = 1;

}  // namespace

PLATFORM_TYPE(WorkBench, Component);

void WorkBench::Describe(Type<WorkBench>& type) {
    type.Field("hidingPosition", &WorkBench::hidingPosition).Field("showingPosition", &WorkBench::showingPosition);
}

void WorkBench::Show() {
    // The old value tells whether anything changes, so repeated calls start no second slide.
    if (!std::exchange(isShowing, true)) Start(Slide(showingPosition));
}

void WorkBench::Hide() {
    if (std::exchange(isShowing, false)) Start(Slide(hidingPosition));
}

Routine WorkBench::Slide(Vec3 goal) {
    const int slide = ++serial;
    while (slide == serial) {
        if (glm::distance(node().localPosition(), goal) <= kSnapDistance) {
            node().setLocalPosition(goal);
            break;
        }
        node().setLocalPosition(Lerp(node().localPosition(), goal, Time::delta() * kSlideRate));
        co_await NextFrame();
    }
}

}  // namespace Vesk::MiniGames::Ikea
