/*
 * Chooses the performance state from the cues on a track. The cues only carry a state; the mixer
 * reads them each frame and passes one to the shared manager.
 */
#include "framework/core/loading/performance_man.h"
#include "platform/timeline/cue_line.h"
#include "platform/timeline/track.h"

namespace Tarnwick::Timeline::PerformanceManager {

using Performancer::PerformanceMan;

class PerformanceManagerBehaviour : public CueBehaviour {
public:
    PerformanceMan::State state = PerformanceMan::State::Normal;
};

// Decides in one place for the whole track, which lets it also act in the gaps where no cue has
// weight.
class PerformanceManagerMixerBehaviour : public TrackMixer {
public:
    void OnFrame(const TimelineFrame&) override {
        PerformanceMan* manager = PerformanceMan::S();
        // While the manager is in its Loading state nothing is set, so neither a cue nor the
        // fallback to Normal can replace it.
        if (!manager || manager->state == PerformanceMan::State::Loading) return;
        const auto* input = FirstWeighted<PerformanceManagerBehaviour>();
        // No weighted cue means Normal, so a profile ends with its cue without the cue having to
        // undo it.
        manager->SetPerformance(input ? input->state : PerformanceMan::State::Normal);
    }
};

using PerformanceManagerClip = CueOf<PerformanceManagerBehaviour>;

/// Holds a frame-rate profile during its cues and the normal one between them. It never interrupts a level's loading.
class PerformanceManagerTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"performance"}; }

    std::unique_ptr<Cue> ReadCue(CueLine& line) const override {
        auto cue = std::make_unique<PerformanceManagerClip>();
        cue->pace = Cue::Pace::Lasting;
        cue->settings.state = line.Subject<PerformanceMan::State>();
        return cue;
    }

    std::unique_ptr<TrackMixer> CreateMixer() override { return std::make_unique<PerformanceManagerMixerBehaviour>(); }
};

PLATFORM_TYPE(PerformanceManagerTrack, Track);

}  // namespace Tarnwick::Timeline::PerformanceManager
