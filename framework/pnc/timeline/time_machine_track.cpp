/*
 * Plays a timeline as a graph of labelled segments: markers drive states frame by frame, while
 * jumps and pauses move or stop the director. CreateMixer hands the track's state machine to the
 * clips and indexes the markers, and the mixer's frames rely on both. Clips are taken in track
 * order, so that order decides between jumps that act in the same frame. Alongside, the mixer has
 * the track follow the segments ahead of the current marker, and once they lead to the level's end
 * for certain, that end stores the progress early.
 */
#include "framework/pnc/timeline/time_machine_track.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>

#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/interactions/interaction.h"
#include "framework/pnc/states/load_next_level_state.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "platform/core/application.h"
#include "platform/timeline/cue_line.h"
#include "platform/timeline/cue_sheet.h"
#include "platform/timeline/director.h"

namespace Tarnwick::Timeline {
namespace {

using Action = TimeMachineBehaviour::TimeMachineAction;
using Condition = TimeMachineBehaviour::Condition;

std::string LabelOf(const TimeMachineBehaviour& clip) {
    switch (clip.action) {
        case Action::Marker: return clip.state ? "* " + clip.markerLabel + " *" : clip.markerLabel;
        case Action::JumpToTime: return fmt::format("↩ {}", clip.timeToJumpTo);
        case Action::JumpToMarker: return "↩\uFE0E  " + clip.markerToJumpTo;
        default: return "||";
    }
}

/// Whether a cue that starts between the two times may set or clear a flag, which a branch of the segment could read.
/// One that has started has done so.
bool ChangesFlagsBetween(const CueSheet& sheet, double from, double to) {
    // The test is by track: a cue counts if its track knows one of these verbs, even if the cue
    // itself uses another. That can only hold a branch open for longer.
    constexpr std::array kChanging{"set", "clear", "call", "signal", "take", "drop"};
    for (const auto& track : sheet.tracks) {
        const auto verbs = track->verbs();
        const auto changing = [&](std::string_view verb) { return std::ranges::find(verbs, verb) != verbs.end(); };
        if (std::ranges::none_of(kChanging, changing)) continue;
        for (const auto& cue : track->cues) {
            // Both bounds are exclusive: between 12 and 17, a cue at 12 has already started and
            // one at 17 belongs to the next segment.
            if (cue->start > from && cue->start < to) return true;
        }
    }
    return false;
}

/// A state in which the player cannot change where the story goes.
bool OnlyWatched(const PnC::States::TimelineState& state) {
    // Inactive interactions count as well, since one could be switched on while the state runs.
    return state.blockAllInteractions ||
           state.node().FindAllBelow<PnC::Interactions::Interaction>(Search::IncludeInactive).empty();
}

// The machine is told the marker before the state is updated, so a state that asks for it in
// OnUpdate gets the current one. Idle markers are also remembered here, which is what a LAST_IDLE
// jump later resolves to.
void DriveState(const TimeMachineBehaviour& marker) {
    PnC::States::StateMachine* machine = marker.stateMachine;
    if (machine) {
        if (marker.idle) machine->setLastIdle(marker.markerLabel);
        machine->setCurrentMarker(marker.markerLabel);
    }
    if (marker.state) {
        marker.state->OnUpdate(marker);
    } else if (machine && machine->defaultState) {
        machine->defaultState->OnUpdate(marker);
    }
}

}  // namespace

PLATFORM_TYPE(TimeMachineTrack, Track);

// With neither key the condition stays as it was, Always by default. With both, `if` wins and
// `unless` is not read.
void TimeMachineClip::ReadCondition(CueLine& line) {
    using enum TimeMachineBehaviour::Condition;
    const bool needsFlagOn = line.data().Has("if");
    if (!needsFlagOn && !line.data().Has("unless")) return;
    settings.condition = needsFlagOn ? Event : NotEvent;
    settings.gameEvent = line.Require<Ref<PnC::GameEvents::GameEvent>>(needsFlagOn ? "if" : "unless");
}

// The cast is unchecked, so every cue laid on this track must be a TimeMachineClip.
std::vector<TimeMachineClip*> TimeMachineTrack::clips() const {
    std::vector<TimeMachineClip*> all;
    for (const auto& cue : cues) all.push_back(static_cast<TimeMachineClip*>(cue.get()));
    return all;
}

const TimeMachineClip* TimeMachineTrack::GetClip(std::string_view marker) const {
    for (const TimeMachineClip* clip : clips()) {
        if (clip->settings.action == Action::Marker && clip->settings.markerLabel == marker) return clip;
    }
    return nullptr;
}

// Follows one label per round until it meets an end state, meets something uncertain or comes back
// to a label. If A plays on into B and B jumps to A, the second insert of A fails and the result
// is null.
PnC::States::LoadNextLevelState* TimeMachineTrack::LevelEndAfter(std::string_view marker, Director* playing) const {
    const auto all = clips();
    std::set<std::string, std::less<>> passed;
    for (std::string label(marker); passed.insert(label).second;) {
        const TimeMachineClip* segment = GetClip(label);
        if (!segment) return nullptr;
        PnC::States::TimelineState* state = segment->settings.state;
        if (!state && stateMachine) state = stateMachine->defaultState;
        // This comes before the checks below, so an end state counts even if it saves or has
        // interactions of its own.
        if (auto* end = dynamic_cast<PnC::States::LoadNextLevelState*>(state)) return end;
        if (!state || segment->settings.idle || state->save || state->forceSave || !OnlyWatched(*state)) return nullptr;

        // The segment reaches up to the next marker, and its jumps lie within it. Without one it plays on into that.
        double segmentEnd = std::numeric_limits<double>::infinity();
        std::string onward;
        // Cues need not be sorted by time, so the nearest later marker is searched for. For a
        // segment at 10 with markers at 30 and 17, the end becomes 30 and then 17.
        for (const TimeMachineClip* clip : all) {
            if (clip->settings.action != Action::Marker || clip->start <= segment->start || clip->start >= segmentEnd)
                continue;
            segmentEnd = clip->start;
            onward = clip->settings.markerLabel;
        }
        // A branch is settled only in the segment that plays, once nothing in it is left to change a flag.
        const double now = playing && label == marker ? playing->time() : segment->start;
        // With the segment ending at 17 and a flag cue at 12, a branch at 15 is open while the
        // playhead is at 11 and settled from 12 on. In segments further ahead, branches stay open.
        const bool settled = playing && label == marker && !ChangesFlagsBetween(playing->sheet(), now, segmentEnd);
        const TimeMachineClip* firstJump = nullptr;
        for (const TimeMachineClip* clip : all) {
            if (clip->settings.action == Action::Marker || clip->end() <= now || clip->start >= segmentEnd ||
                clip->start < segment->start)
                continue;
            // A pause or a wait in place leaves the way to something else, and so does an open branch.
            if (clip->settings.action != Action::JumpToMarker) return nullptr;
            // An open branch ends the search even if its condition holds at the moment, because
            // the flag may still change before the playhead arrives.
            if (clip->settings.condition != Condition::Always && !settled) return nullptr;
            if (!clip->settings.ConditionMet()) continue;
            // Of the jumps in one frame the last in the track wins.
            if (!firstJump || clip->start <= firstJump->start) firstJump = clip;
        }
        // A jump overrides playing on into the next marker. An empty target falls back to the
        // jump's own label, just as JumpToMarker does when it runs.
        if (firstJump) {
            const auto& jump = firstJump->settings;
            onward = jump.markerToJumpTo.empty() ? jump.markerLabel : jump.markerToJumpTo;
        }
        // There is no way on after the last marker, and the last idle is known only when the jump
        // is carried out.
        if (onward.empty() || onward == TimeMachineClip::LAST_IDLE) return nullptr;
        label = onward;
    }
    return nullptr;
}

// Watch uses this to decide whether asking again can help: without a conditional jump to a marker
// it takes the first answer as final.
bool TimeMachineTrack::Branches(std::string_view marker) const {
    const TimeMachineClip* segment = GetClip(marker);
    if (!segment) return false;
    const auto all = clips();
    double segmentEnd = std::numeric_limits<double>::infinity();
    for (const TimeMachineClip* clip : all) {
        if (clip->settings.action == Action::Marker && clip->start > segment->start)
            segmentEnd = std::min(segmentEnd, clip->start);
    }
    return std::ranges::any_of(all, [&](const TimeMachineClip* clip) {
        return clip->settings.action == Action::JumpToMarker && clip->settings.condition != Condition::Always &&
               clip->start >= segment->start && clip->start < segmentEnd;
    });
}

std::unique_ptr<Cue> TimeMachineTrack::ReadCue(CueLine& line) const {
    auto clip = std::make_unique<TimeMachineClip>();
    clip->settings.action = line.verb() == "jump" ? Action::JumpToMarker : Action::Pause;
    if (line.verb() == "jump") clip->settings.markerToJumpTo = line.Subject<std::string>();
    clip->ReadCondition(line);
    return clip;
}

std::unique_ptr<TrackMixer> TimeMachineTrack::CreateMixer() {
    auto mixer = std::make_unique<TimeMachineMixerBehaviour>();
    for (TimeMachineClip* clip : clips()) {
        clip->settings.stateMachine = stateMachine;
        clip->displayName = LabelOf(clip->settings);
        // `emplace` keeps the first of equal labels, so a jump lands on the same marker that
        // GetClip finds. The map is filled only here, so markers laid afterwards are unknown to
        // this mixer.
        if (clip->settings.action == Action::Marker)
            mixer->markerClips.emplace(clip->settings.markerLabel, clip->start);
    }
    return mixer;
}

// Nothing is driven outside play mode. The loop goes on after a jump, so a later clip in the track
// can still set another time in the same frame.
void TimeMachineMixerBehaviour::OnFrame(const TimelineFrame& frame) {
    if (!frame.director || !Application::current().isPlaying) return;
    for (auto& input : inputs<TimeMachineBehaviour>()) {
        if (input.weight() <= 0 || input.clipExecuted) continue;
        if (input.action == Action::Marker) {
            Watch(input, frame);
            DriveState(input);
        } else if (!input.ConditionMet()) {
            // The clip is not marked as executed, so its condition is tested again in each frame
            // that the playhead spends in it.
            continue;
        } else if (input.action == Action::JumpToTime) {
            frame.director->setTime(input.timeToJumpTo);
        } else if (input.action == Action::JumpToMarker) {
            JumpToMarker(input, frame);
        } else {
            frame.director->Pause();
            // Without this mark, a resumed director would be paused again while still inside the
            // clip. Jumps are left unmarked so that a loop can repeat.
            input.clipExecuted = true;  // for the rest of this run
        }
    }
}

// Runs each frame but searches only until `kept` is set. That belongs to the label, so a segment
// that jumps back to itself does not start the search afresh.
void TimeMachineMixerBehaviour::Watch(const TimeMachineBehaviour& marker, const TimelineFrame& frame) {
    if (!marker.stateMachine) return;
    if (marker.markerLabel != lastMarker) {
        lastMarker = marker.markerLabel;
        kept = false;
    }
    if (kept) return;
    const auto& machineTrack = static_cast<const TimeMachineTrack&>(track());
    auto* end = machineTrack.LevelEndAfter(marker.markerLabel, frame.director);
    // Only a branch of this segment can settle later on.
    kept = end || !machineTrack.Branches(marker.markerLabel);
    // The state itself stores it as it is entered.
    if (end && end != marker.state) end->KeepProgress();
}

// The last idle is resolved into a local copy, so the clip keeps LAST_IDLE and looks it up anew at
// its next jump. Without a state machine, or before any idle was recorded, the name may be empty;
// that is logged and the playhead stays.
void TimeMachineMixerBehaviour::JumpToMarker(TimeMachineBehaviour& input, const TimelineFrame& frame) const {
    if (input.markerToJumpTo.empty()) input.markerToJumpTo = input.markerLabel;
    std::string target = input.markerToJumpTo;
    if (target == TimeMachineClip::LAST_IDLE) target = input.stateMachine ? input.stateMachine->lastIdle() : "";
    if (target.empty()) return Log::Error("Null marker name : {}   {}", frame.director->name(), frame.time);

    const auto marker = markerClips.find(target);
    if (marker != markerClips.end()) return frame.director->setTime(marker->second);
    Log::Error("Missing marker : {} Pause {}", input.markerToJumpTo, input.timeToJumpTo);
    // In the editor a missing marker freezes time at that spot; elsewhere the timeline just plays
    // on past the jump.
    if (Application::current().isEditor) Time::setScale(0);
}

}  // namespace Tarnwick::Timeline
