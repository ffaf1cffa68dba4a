/*
 * Writes the timeline's time and current marker into two labels each frame in debug mode. Outside
 * debug mode the node is destroyed when it is created.
 */
#include "framework/ui/hud/timeline_label.h"

#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/ui/play_state.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"
#include "platform/ui/label.h"

namespace Tarnwick::HUD {

PLATFORM_TYPE(TimelineLabel, Component);

void TimelineLabel::Describe(Type<TimelineLabel>& type) {
    type.Field("timelineController", &TimelineLabel::timelineController)
        .Field("time", &TimelineLabel::time)
        .Field("marker", &TimelineLabel::marker);
}

void TimelineLabel::OnCreate() {
    if (!Play::inDebugMode()) node().Destroy();
    if (!timelineController) timelineController = Scenes::Find<Timeline::TimelineController>();
}

void TimelineLabel::OnFrame() {
    // The search in OnCreate may have found no controller, in which case the labels keep their
    // text.
    if (!timelineController || !Play::inDebugMode()) return;
    // Doubled braces print as single ones, so a time of 12.34 reads {12.3}.
    time->text = fmt::format("{{{:.1f}}}", timelineController->timeline->time());
    marker->text = timelineController->currentMarker;
}

}  // namespace Tarnwick::HUD
