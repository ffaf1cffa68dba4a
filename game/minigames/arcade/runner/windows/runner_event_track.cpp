/*
 * Connects a timeline track to RunnerEventManager. ReadCue turns a written line into a lasting cue
 * with an event type, and on each frame the mixer picks the window that is open and hands it to
 * the manager bound to the track.
 */
#include "game/minigames/arcade/runner/windows/runner_event_manager.h"
#include "platform/scene/type.h"
#include "platform/timeline/cue_line.h"
#include "platform/timeline/track.h"

namespace Vesk::MiniGames::Runner::RunnerEvent {

using RunnerEventClip = CueOf<RunnerEventBehaviour>;

/// Tells the manager which window the playhead is in.
class RunnerEventMixerBehaviour : public TrackMixer {
public:
    void OnFrame(const TimelineFrame&) override {
        auto* manager = track().binding<RunnerEventManager>();
        if (!manager) return;
        const RunnerEventBehaviour* open = nullptr;
        // Where several windows weigh more than half, the last one wins; a weight of exactly 0.5
        // doesn't count as open.
        for (const RunnerEventBehaviour& window : inputs<RunnerEventBehaviour>()) {
            if (window.weight() > kOpenWeight) open = &window;
        }
        // Null is passed on too, since that is how the manager learns that a window has ended.
        manager->UpdateEvent(open);
    }

private:
    static constexpr float kOpenWeight = 0.5f;
};

/// Reads `{window: MANAGER, eventType: Single, for: 0.4}`.
class RunnerEventTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"window"}; }

    std::unique_ptr<Cue> ReadCue(CueLine& line) const override {
        auto cue = std::make_unique<RunnerEventClip>();
        cue->target = line.Subject<Ref<Node>>();
        // The cue spans a stretch of time, as the mixer needs a window that stays open over
        // several frames.
        cue->pace = Cue::Pace::Lasting;
        cue->settings.eventType = line.Get<RunnerEventType>("eventType");
        return cue;
    }

    std::unique_ptr<TrackMixer> CreateMixer() override { return std::make_unique<RunnerEventMixerBehaviour>(); }
};

PLATFORM_TYPE(RunnerEventTrack, Track);

}  // namespace Vesk::MiniGames::Runner::RunnerEvent
