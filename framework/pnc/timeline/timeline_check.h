#pragma once

#include <string>
#include <vector>

namespace Tarnwick::Timeline {

class TimelineController;

/// Jumps and start markers that lead nowhere, a line each. Every timeline is checked for these as it loads.
std::vector<std::string> CheckJumpTargets(const TimelineController& controller);

/// Those, and whatever else in a loaded timeline would go wrong in play: labels that clash, cues that a frame can step
/// over, states left before they wake, idles that never save, and counted items that a cue would count at every frame.
std::vector<std::string> CheckTimeline(const TimelineController& controller);

}  // namespace Tarnwick::Timeline
