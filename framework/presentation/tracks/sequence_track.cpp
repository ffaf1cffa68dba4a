#include "framework/core/prelude.h"
#include "platform/timeline/cue_line.h"
#include "platform/timeline/track.h"

namespace Tarnwick::Timeline::Sequence {

/// Names stretches of a timeline for those who read it, and does nothing.
class SequenceTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"span"}; }

    std::unique_ptr<Cue> ReadCue(CueLine& line) const override {
        auto cue = std::make_unique<Cue>();
        cue->pace = Cue::Pace::Lasting;
        cue->displayName = line.Subject<std::string>();
        return cue;
    }
};

PLATFORM_TYPE(SequenceTrack, Track);

}  // namespace Tarnwick::Timeline::Sequence
