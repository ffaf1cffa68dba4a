/*
 * Looks up segments by name and finds or makes the track for a cue, told apart by exact type,
 * target and lane.
 */
#include "platform/timeline/cue_sheet.h"

#include <algorithm>

#include "platform/scene/type_info.h"

namespace Platform {

const Segment* CueSheet::FindSegment(std::string_view name) const {
    const auto found = std::ranges::find(segments, name, &Segment::name);
    return found == segments.end() ? nullptr : &*found;
}

Track& CueSheet::TrackFor(const TypeInfo& type, const Cue& cue) {
    for (const auto& track : tracks) {
        const Track& known = *track;
        if (typeid(known) == type.id() && known.target == cue.target && known.lane == cue.lane) return *track;
    }
    // The sheet takes over the new track, which stays last until the reader sorts tracks by order.
    Track& track = *tracks.emplace_back(static_cast<Track*>(type.Create().release()));
    track.target = cue.target;
    track.lane = cue.lane;
    return track;
}

}  // namespace Platform
