#include "platform/timeline/cue_line.h"
#include "platform/timeline/track.h"

namespace Platform {

/// Makes scene-bound calls as the playhead reaches them.
class SignalTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"signal"}; }

    std::unique_ptr<Cue> ReadCue(CueLine& line) const override {
        auto cue = std::make_unique<CueOf<Signal>>();
        cue->pace = Cue::Pace::Alongside;
        cue->neverSkipped = true;
        cue->settings.calls = line.Subject<Event<>>();
        return cue;
    }

private:
    struct Signal : CueBehaviour {
        Event<> calls;

        void OnEnter(const TimelineFrame&) override { calls(); }
    };
};

PLATFORM_TYPE(SignalTrack, Track);

}  // namespace Platform
