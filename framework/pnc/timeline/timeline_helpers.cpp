/*
 * Copies track targets from one timeline to another, and offers operations that switch a node on
 * or off. CopyBinding stores the targets in track order and PasteBinding writes them back by
 * index, so both timelines need their tracks in the same order.
 */
#include "framework/pnc/timeline/timeline_helpers.h"

#include "platform/scene/type.h"
#include "platform/timeline/cue_sheet.h"
#include "platform/timeline/director.h"

namespace Tarnwick::Timeline {

PLATFORM_TYPE(TimelineBinder, Component);
PLATFORM_TYPE(ScenenodeToTimelineEvents, Component);

void TimelineBinder::Describe(Type<TimelineBinder>& type) {
    type.Field("bindings", &TimelineBinder::bindings)
        .Operation("CopyBinding", &TimelineBinder::CopyBinding)
        .Operation("PasteBinding", &TimelineBinder::PasteBinding);
}

Director* TimelineBinder::director() const {
    return node().Get<Director>();
}

CueSheet* TimelineBinder::timelineAsset() const {
    return director() ? &director()->sheet() : nullptr;
}

void TimelineBinder::CopyBinding() {
    bindings.clear();
    if (!timelineAsset()) return;
    for (const auto& track : timelineAsset()->tracks) bindings.push_back(track->target);
}

void TimelineBinder::PasteBinding() {
    if (!timelineAsset()) return;
    const auto& tracks = timelineAsset()->tracks;
    // Stops at the shorter list: three bindings pasted onto two tracks set two, and surplus tracks
    // keep their targets.
    for (std::size_t i = 0; i < std::min(tracks.size(), bindings.size()); ++i) {
        tracks[i]->target = bindings[i];
        // Cues hold a target of their own, which would otherwise still point to the old node.
        for (const auto& cue : tracks[i]->cues) cue->target = bindings[i];
    }
}

void ScenenodeToTimelineEvents::Describe(Type<ScenenodeToTimelineEvents>& type) {
    type.Operation("EnableSceneNode", &ScenenodeToTimelineEvents::EnableSceneNode)
        .Operation("DisableSceneNode", &ScenenodeToTimelineEvents::DisableSceneNode);
}

}  // namespace Tarnwick::Timeline
