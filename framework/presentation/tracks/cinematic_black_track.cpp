/*
 * Defines a timeline track that switches the letterbox bars. ReadCue turns a line into a plain cue
 * with no settings, and the mixer asks at every frame whether any cue has weight, then shows or
 * hides the bars to match. The bars are looked up afresh each time through the reference helper.
 */
#include "framework/core/reference_helper.h"
#include "framework/ui/hud/cinematic_black.h"
#include "platform/timeline/cue_line.h"
#include "platform/timeline/track.h"

namespace Tarnwick::Timeline::CinematicBlack {

class CinematicBlackMixerBehaviour : public TrackMixer {
public:
    void OnFrame(const TimelineFrame&) override {
        const auto* registry = Components::ReferenceHelper::instance();
        HUD::CinematicBlack* black = registry ? registry->cinematicBlack() : nullptr;
        // Without a registry or bars in it, the frame does nothing.
        if (black) FirstWeighted() ? black->Show() : black->Hide();
    }
};

/// Shows the letterbox bars during its cues, and hides them at all other times.
class CinematicBlackTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"letterbox"}; }
    bool blends() const override { return true; }

    std::unique_ptr<Cue> ReadCue(CueLine& line) const override {
        // A subject of false is refused, since hiding is what the end of a cue does.
        if (!line.subject().Or(true)) line.data().Fail("the bars go by themselves: give the cue a 'for' instead");
        auto cue = std::make_unique<Cue>();
        cue->pace = Cue::Pace::Lasting;
        return cue;
    }

    std::unique_ptr<TrackMixer> CreateMixer() override { return std::make_unique<CinematicBlackMixerBehaviour>(); }
};

PLATFORM_TYPE(CinematicBlackTrack, Track);

}  // namespace Tarnwick::Timeline::CinematicBlack
