#pragma once

#include "platform/assets/data.h"
#include "platform/timeline/cue_sheet.h"

namespace Platform {

/// Gives segments a meaning beyond their cues. A director asks the component on its node that implements this.
class ISegmentPlanner {
public:
    virtual ~ISegmentPlanner() = default;

    /// Called once the segment's length is known. `settings` are its keys other than `length` and `cues`. The planner
    /// may lengthen the segment, give it a tail and a group, and add cues of its own.
    virtual void Plan(Segment& segment, const Data& settings, CueSheet& sheet) = 0;
};

/// Lays out `segments`, a map of scripts by name, under the `standing` cues. References are looked for from `owner`. A
/// line that cannot be read is logged with its place and left out.
CueSheet ReadCueSheet(const Data& segments, const Data& standing, Node& owner, ISegmentPlanner* planner = nullptr);

/// A sheet of one segment.
CueSheet ReadCues(const Data& cues, Node& owner);

}  // namespace Platform
