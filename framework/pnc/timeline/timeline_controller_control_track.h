#pragma once

#include <string>

#include "framework/core/declarations.h"
#include "platform/timeline/track.h"

namespace Tarnwick::Timeline {

/// What one timeline asks of another's controller during a cue.
class TimelineControllerControlBehaviour : public CueBehaviour {
public:
    Ref<TimelineController> timelineController;
    /// The child's playhead follows the parent's within the marker. Otherwise the child jumps there and plays on.
    bool sync = false;
    std::string marker;
    /// A manual child is stepped backwards.
    bool reverse = false;
    double startTime = 0;
    double endTime = 0;
};

using TimelineControllerControlClip = CueOf<TimelineControllerControlBehaviour>;

/// The verb `conduct`: drives a prop's own timeline from a cut-scene.
class TimelineControllerControlTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"conduct"}; }
    std::unique_ptr<Cue> ReadCue(CueLine& line) const override;
    std::unique_ptr<TrackMixer> CreateMixer() override;
};

}  // namespace Tarnwick::Timeline
