#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/flags/game_events_man.h"
#include "platform/core/application.h"
#include "platform/timeline/cue_line.h"
#include "platform/timeline/track.h"

namespace Tarnwick::Timeline::GameEvents {

using PnC::GameEvents::GameEvent;
using PnC::GameEvents::GameEventsMan;

/// Sets or clears its flag once, until the mixer arms it again.
class GameEventTimelineBehaviour : public CueBehaviour {
public:
    Ref<GameEvent> gameEvent;
    bool addEvent = true;
    bool evaluatedLastFrame = false;

    void OnFrame(const TimelineFrame& frame) override {
        if (evaluatedLastFrame || !Application::current().isPlaying) return;
        evaluatedLastFrame = true;
        if (!gameEvent) return Log::Warning("Missing game event at : {}", frame.time - cue().start);
        gameEvent->setHappened(addEvent);
    }
};

/// Arms the cues that the playhead has left. Without a flag manager they fire only once.
class GameEventTimelineMixerBehaviour : public TrackMixer {
public:
    void OnFrame(const TimelineFrame&) override {
        if (!track().binding<GameEventsMan>()) return;
        for (auto& input : inputs<GameEventTimelineBehaviour>()) {
            if (input.weight() <= 0) input.evaluatedLastFrame = false;
        }
    }
};

using GameEventTimelineClip = CueOf<GameEventTimelineBehaviour>;

/// The verbs that switch story flags.
class GameEventTimelineTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"set", "clear"}; }

    std::unique_ptr<Cue> ReadCue(CueLine& line) const override {
        auto cue = std::make_unique<GameEventTimelineClip>();
        cue->settings.gameEvent = line.Subject<Ref<GameEvent>>();
        cue->settings.addEvent = line.verb() == "set";
        cue->target = line.NodeOfNearest<GameEventsMan>();
        return cue;
    }

    std::unique_ptr<TrackMixer> CreateMixer() override { return std::make_unique<GameEventTimelineMixerBehaviour>(); }

    /// Before the cues that flags gate, or those would show the old state for a frame.
    int order() const override { return -1; }
};

PLATFORM_TYPE(GameEventTimelineTrack, Track);

}  // namespace Tarnwick::Timeline::GameEvents
