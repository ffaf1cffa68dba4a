#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/declarations.h"
#include "framework/core/save/savable.h"
#include "platform/timeline/cue_sheet_reader.h"
#include "platform/timeline/director.h"

namespace Tarnwick::Timeline {

class TimeMachineClip;
class TimeMachineTrack;
class TimelineControllerControlBehaviour;

/// Turns a director's segments into markers that the game jumps to by name, and saves where the timeline stands.
class TimelineController : public Component, public Save::ISavable, public ISegmentPlanner {
public:
    /// Stands for the marker after the current one.
    static constexpr const char* SKIP = "> skip";

    static void Describe(Type<TimelineController>& type);

    /// The one on the same node unless given.
    Ref<Director> timeline;
    std::string startMarker;
    /// The marker last run, or the one that the playhead is in.
    std::string currentMarker;
    /// These two concern only a timeline that another conducts.
    bool updateUsingDeltaTime = false;
    bool pauseOnDefault = false;
    bool shouldSave = true;
    Director::UpdateMode directorUpdateMode = Director::UpdateMode::GameTime;

    /// The markers' labels, in the order of time.
    std::vector<std::string> clipList;
    std::map<std::string, const TimeMachineClip*, std::less<>> timelineClips;
    const CueSheet* timelineAsset = nullptr;
    TimeMachineTrack* timeMachineTrack = nullptr;
    bool wasPlaying = false;

    /// Puts the playhead on the marker's start. It neither starts nor stops playback.
    void Run(std::string_view marker);
    void Skip() { Run(NextMarker(currentMarker)); }
    /// Empty when there is none.
    std::string NextMarker(std::string_view marker) const;
    /// Null for an unknown marker.
    const Cue* GetClip(std::string_view marker) const;
    void GenerateMarkers();
    /// For lists to choose from: an empty entry, the labels sorted, and `SKIP`.
    std::vector<std::string> markerNames();

    bool isPlaying() const { return timeline && timeline->isPlaying(); }
    void Play();
    void Stop();
    /// The game's pause: ending it resumes only a timeline that it stopped.
    void SetPause(bool value);

    /// One frame of being conducted by another timeline; `input` is null between that timeline's cues.
    void ProcessFrame(const TimelineControllerControlBehaviour* input, const TimelineFrame& frame);

    std::string key() const { return name(); }
    bool shouldSerialize() const override { return shouldSave; }
    Json ToDict() const override;
    void FromDict(const Json& record) override;

    void Plan(Segment& segment, const Data& settings, CueSheet& sheet) override;

protected:
    void OnLoaded() override;
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    PnC::States::StateMachine* FindMachine();
    Routine StartWhenReady();
    void FollowParent(const TimelineControllerControlBehaviour& input, double parentTime);
    void StepForward(double seconds);
    void StepBack(double seconds);

    bool restored = false;
    /// The director would have played on waking, and waits for the level's restore instead.
    bool heldForRestore = false;
};

}  // namespace Tarnwick::Timeline
