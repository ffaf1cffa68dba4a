/*
 * Lets a cue in one timeline drive the controller of another. ReadCue resolves the child and its
 * marker while the sheet is read, and CreateMixer copies each cue's times into its settings.
 * During playback the mixer then passes the first weighted cue to the child's ProcessFrame.
 */
#include "framework/pnc/timeline/timeline_controller_control_track.h"

#include "framework/pnc/timeline/timeline_controller.h"
#include "platform/timeline/cue_line.h"

namespace Tarnwick::Timeline {
namespace {

class TimelineControllerControlMixerBehaviour : public TrackMixer {
public:
    void OnFrame(const TimelineFrame& frame) override {
        auto* child = track().binding<TimelineController>();
        if (!child) return;
        const auto* input = FirstWeighted<TimelineControllerControlBehaviour>();
        // Between cues, a child on game time is left to its own director; a child in another mode
        // still gets the call with a null input.
        if (input || child->directorUpdateMode != Director::UpdateMode::GameTime) child->ProcessFrame(input, frame);
    }
};

}  // namespace

PLATFORM_TYPE(TimelineControllerControlTrack, Track);

std::unique_ptr<Cue> TimelineControllerControlTrack::ReadCue(CueLine& line) const {
    const auto subject = line.SplitSubject();
    const auto child = line.Read<Ref<TimelineController>>(subject.node);
    // The child may not have built its markers yet when this line is read.
    if (!child->timelineAsset) child->GenerateMarkers();
    const Cue* marker = child->GetClip(subject.name);
    if (!marker) line.data().Fail("Missing Key : " + subject.name + "   " + child->name());

    auto cue = std::make_unique<TimelineControllerControlClip>();
    cue->target = &child->node();
    cue->pace = Cue::Pace::Action;
    cue->length = marker->length;
    cue->settings.timelineController = child;
    cue->settings.marker = subject.name;
    cue->settings.sync = line.Get("sync", false);
    cue->settings.reverse = line.Get("reverse", false);
    cue->displayName = (cue->settings.sync ? "● " : "○ ") + subject.name;
    return cue;
}

std::unique_ptr<TrackMixer> TimelineControllerControlTrack::CreateMixer() {
    for (const auto& cue : cues) {
        auto& settings = static_cast<TimelineControllerControlClip&>(*cue).settings;
        // FollowParent sees only the settings, so the times must be copied here; a cue moved later
        // needs a new mixer.
        settings.startTime = cue->start;
        settings.endTime = cue->end();
    }
    return std::make_unique<TimelineControllerControlMixerBehaviour>();
}

}  // namespace Tarnwick::Timeline
