#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/clips/key_track.h"

namespace Platform {

/// A named run of a puppet's frames. It lasts `endFrame - startFrame` frames and comes to rest on `endFrame`.
struct PuppetSequence {
    /// Whether a name has "loop" or "idle" in it, in any case.
    static bool LoopsByName(std::string_view name);

    unsigned frames() const { return endFrame - startFrame; }

    std::string name;
    unsigned startFrame = 0;
    unsigned endFrame = 0;
    /// Seconds at the design's own rate.
    float length = 0;
    bool loops = false;
    bool mirrored = false;
    /// A later track of a channel overrides an earlier one.
    std::vector<KeyTrack> tracks;
};

}  // namespace Platform
