#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/timeline/track.h"

namespace Platform {

class TypeInfo;

/// A named stretch of a timeline.
struct Segment {
    std::string name;
    /// A second name, shared with others, by which standing cues can pick it.
    std::string group;
    double start = 0;
    double length = 0;
    /// Time after the content that lasting cues still cover. Jumps lie here.
    double tail = 0;

    double contentEnd() const { return start + length; }
    double end() const { return contentEnd() + tail; }
};

/// A loaded timeline: its segments and the tracks that their cues made.
class CueSheet {
public:
    double duration() const { return segments.empty() ? 0 : segments.back().end(); }
    const Segment* FindSegment(std::string_view name) const;

    /// The track of that type for the cue's target and lane, made when there is none yet.
    Track& TrackFor(const TypeInfo& type, const Cue& cue);

    template <class T>
    std::vector<T*> TracksOf() const {
        std::vector<T*> found;
        for (const auto& track : tracks) {
            if (auto* match = dynamic_cast<T*>(track.get())) found.push_back(match);
        }
        return found;
    }

    std::vector<Segment> segments;
    /// In the order in which they run.
    std::vector<std::unique_ptr<Track>> tracks;
};

}  // namespace Platform
