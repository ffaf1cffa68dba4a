#pragma once

#include <optional>

#include "framework/core/declarations.h"
#include "framework/presentation/audio/stop_mode.h"
#include "platform/timeline/track.h"

namespace Tarnwick::Timeline::Soniks {

/// A cue that plays one sound.
class SonikEventPlayable : public Cue {
public:
    struct Parameter {
        SoundParameterId id = 0;
        float value = 0;
    };

    std::string eventName;
    float eventLength = 0;
    float volume = 1;
    STOP_MODE stopType = STOP_MODE::AllowFadeout;
    /// A plain cue's sound rings on past the cue, but fades when the timeline leaps away: a skip, or a jump to a
    /// marker.
    bool fadesOnLeap = false;
    std::vector<Parameter> parameters;
    Ref<PnC::GameEvents::GameEvent> mustHappened;
    Ref<PnC::GameEvents::GameEvent> mustNotHappened;

    std::unique_ptr<CueBehaviour> CreateBehaviour() const override;
};

/// Keeps a sound going from the playhead's entry into its cue until its exit, or until the timeline halts.
class SonikEventPlayableBehavior : public CueBehaviour {
public:
    void UpdateBehaviour(const TimelineFrame& frame);
    void OnStop() override;

private:
    const SonikEventPlayable& clip() const { return static_cast<const SonikEventPlayable&>(cue()); }
    bool gateOpen() const;
    void PlayEvent(double localTime);
    void Leave(bool leapt);

    SoundInstance eventInstance;
    /// Where the playhead was at the last evaluation.
    std::optional<double> lastTime;
    bool isPlayheadInside = false;
    /// The next entry takes the sound up at the playhead instead of at its beginning.
    bool isPaused = false;
};

/// The verb `sound`.
class SonikEventTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"sound"}; }
    std::unique_ptr<Cue> ReadCue(CueLine& line) const override;
    std::unique_ptr<TrackMixer> CreateMixer() override;
};

}  // namespace Tarnwick::Timeline::Soniks
