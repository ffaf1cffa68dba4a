#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"
#include "framework/input/control_type.h"
#include "platform/timeline/track.h"

namespace Tarnwick::Timeline::ClipRefs {

using Tarnwick::ClipRefs::ClipRef;

class ClipRefTimelineBehaviour;

/// Remembers which cue of the track drove the clip last, so that one taking over knows to seek.
class ClipRefTimelineMixerBehaviour : public TrackMixer {
public:
    ClipRefTimelineBehaviour* lastPlay = nullptr;

    void SetLastPlay(ClipRefTimelineBehaviour* behaviour) { lastPlay = behaviour; }
    void OnFrame(const TimelineFrame& frame) override;
};

/// Shows one sequence of a clip, in step with the timeline.
class ClipRefTimelineBehaviour : public CueBehaviour {
public:
    ClipRefTimelineMixerBehaviour* mixer = nullptr;
    std::string sequence;
    Ref<ClipRef> clipRef;
    bool loop = false;
    /// Step the clip with the timeline, rather than start it at the right frame and let it play.
    bool sync = false;
    Ref<PnC::GameEvents::GameEvent> mustHappened;
    Ref<PnC::GameEvents::GameEvent> mustNotHappened;
    /// Empty for all.
    std::vector<Controls::ControlType> supportedControls;
    float speed = 1;
    /// Counted from the sequence's first frame; negative to play.
    int holdFrame = -1;
    bool setLayer = false;
    int sortingLayer = 0;
    std::string sonikEventName;
    Ref<Node> parentTransform;

    unsigned GetCurrentFrame(double time, const ClipRef& clip) const;
    void PlaySonikEvent();
    void StopSonikEvent();

    void OnFrame(const TimelineFrame& frame) override;

private:
    bool GatesAreOpen() const;
    void Disable();
    void Present(const TimelineFrame& frame);
    void Hold();
    void PlayAt(double time);
    void StepTo(unsigned target);
    void SelectSequence();
};

using ClipRefTimelineClip = CueOf<ClipRefTimelineBehaviour>;

/// The verbs `play` and `conceal`.
class ClipRefTimelineTrack : public Track {
public:
    /// Hides the clip.
    static constexpr const char* DISABLED_SEQUENCE = "_disabled_";
    /// Keeps whatever sequence the clip has.
    static constexpr const char* CURRENT_SEQUENCE = "_current_";

    /// What a cue may name: the clip's sequences and the two above.
    static std::vector<std::string> SequenceNames(const ClipRef& clip);

    std::vector<std::string_view> verbs() const override { return {"play", "conceal"}; }
    std::unique_ptr<Cue> ReadCue(CueLine& line) const override;
    std::unique_ptr<TrackMixer> CreateMixer() override;
};

}  // namespace Tarnwick::Timeline::ClipRefs
