#pragma once

#include <memory>
#include <vector>

#include "platform/timeline/cue_sheet.h"

namespace Platform {

/// One run of a cue sheet: its mixers and behaviours. What any of them throws is logged, and the rest go on.
class TimelineRun {
public:
    /// The sheet must outlive the run.
    explicit TimelineRun(const CueSheet& sheet);

    /// A playhead at the sheet's very end still counts as inside the cues that end there.
    void Evaluate(const TimelineFrame& frame);
    void NotifyStop();

private:
    bool Covers(const Cue& cue, double time) const;
    void Leave(CueBehaviour& behaviour, const TimelineFrame& frame) const;
    void Play(CueBehaviour& behaviour, const TimelineFrame& frame) const;

    double duration;
    std::vector<std::unique_ptr<TrackMixer>> mixers;
    std::vector<CueBehaviour*> behaviours;
};

}  // namespace Platform
