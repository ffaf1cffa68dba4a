#pragma once

#include <map>
#include <string>

#include "framework/pnc/timeline/time_machine_behaviour.h"
#include "platform/timeline/track.h"

namespace Platform {
class Director;
}

namespace Tarnwick::PnC::States {
class LoadNextLevelState;
}

namespace Tarnwick::Timeline {

/// A marker, a jump or a pause.
class TimeMachineClip : public CueOf<TimeMachineBehaviour> {
public:
    /// As a jump's target: the idle marker that the state machine was in last.
    static constexpr const char* LAST_IDLE = "_last_idle";

    /// Reads a line's `if` or `unless`.
    void ReadCondition(CueLine& line);
};

/// Drives the state of the marker under the playhead, and carries out jumps and pauses.
class TimeMachineMixerBehaviour : public TrackMixer {
public:
    /// Where each marker starts. The first of a label counts.
    std::map<std::string, double, std::less<>> markerClips;

    void OnFrame(const TimelineFrame& frame) override;

private:
    void JumpToMarker(TimeMachineBehaviour& input, const TimelineFrame& frame) const;
    /// A segment that can only end the level stores the progress as the level's end will, as soon as that is
    /// certain: as it starts, or once the flags that its branches read are settled.
    void Watch(const TimeMachineBehaviour& marker, const TimelineFrame& frame);

    std::string lastMarker;  ///< that this run has driven
    bool kept = false;       ///< its progress is stored
};

/// Gives a timeline its structure. A `TimelineController` lays its markers; the verbs add jumps and pauses.
class TimeMachineTrack : public Track {
public:
    /// The state machine whose states the markers name; a prop's timeline has none.
    Ref<PnC::States::StateMachine> stateMachine;

    std::vector<TimeMachineClip*> clips() const;
    /// The first marker of that label, or null.
    const TimeMachineClip* GetClip(std::string_view marker) const;
    /// The state that ends the level, where the marker's segment leads to it whatever happens: through cut-scenes
    /// that neither save nor take a move, from one to the next. Null where the way is not certain. While `playing`
    /// plays the segment, its own branches count as settled once no cue ahead in it can change a flag.
    PnC::States::LoadNextLevelState* LevelEndAfter(std::string_view marker, Director* playing = nullptr) const;
    /// Whether the marker's segment has a jump on a condition.
    bool Branches(std::string_view marker) const;

    std::vector<std::string_view> verbs() const override { return {"jump", "pause"}; }
    std::unique_ptr<Cue> ReadCue(CueLine& line) const override;
    std::unique_ptr<TrackMixer> CreateMixer() override;
    /// Last of all, so that no other track undoes what a state or its interaction has just done.
    int order() const override { return 100; }
};

}  // namespace Tarnwick::Timeline
