#include "framework/pnc/timeline/time_machine_track.h"

#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "platform/core/application.h"
#include "platform/timeline/cue_line.h"
#include "platform/timeline/director.h"

namespace Tarnwick::Timeline {
namespace {

using Action = TimeMachineBehaviour::TimeMachineAction;

std::string LabelOf(const TimeMachineBehaviour& clip) {
    switch (clip.action) {
        case Action::Marker: return clip.state ? "* " + clip.markerLabel + " *" : clip.markerLabel;
        case Action::JumpToTime: return fmt::format("↩ {}", clip.timeToJumpTo);
        case Action::JumpToMarker: return "↩\uFE0E  " + clip.markerToJumpTo;
        default: return "||";
    }
}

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

void TimeMachineClip::ReadCondition(CueLine& line) {
    using enum TimeMachineBehaviour::Condition;
    const bool needsFlagOn = line.data().Has("if");
    if (!needsFlagOn && !line.data().Has("unless")) return;
    settings.condition = needsFlagOn ? Event : NotEvent;
    settings.gameEvent = line.Require<Ref<PnC::GameEvents::GameEvent>>(needsFlagOn ? "if" : "unless");
}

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
        if (clip->settings.action == Action::Marker)
            mixer->markerClips.emplace(clip->settings.markerLabel, clip->start);
    }
    return mixer;
}

void TimeMachineMixerBehaviour::OnFrame(const TimelineFrame& frame) {
    if (!frame.director || !Application::current().isPlaying) return;
    for (auto& input : inputs<TimeMachineBehaviour>()) {
        if (input.weight() <= 0 || input.clipExecuted) continue;
        if (input.action == Action::Marker) {
            DriveState(input);
        } else if (!input.ConditionMet()) {
            continue;
        } else if (input.action == Action::JumpToTime) {
            frame.director->setTime(input.timeToJumpTo);
        } else if (input.action == Action::JumpToMarker) {
            JumpToMarker(input, frame);
        } else {
            frame.director->Pause();
            input.clipExecuted = true;  // for the rest of this run
        }
    }
}

void TimeMachineMixerBehaviour::JumpToMarker(TimeMachineBehaviour& input, const TimelineFrame& frame) const {
    if (input.markerToJumpTo.empty()) input.markerToJumpTo = input.markerLabel;
    std::string target = input.markerToJumpTo;
    if (target == TimeMachineClip::LAST_IDLE) target = input.stateMachine ? input.stateMachine->lastIdle() : "";
    if (target.empty()) return Log::Error("Null marker name : {}   {}", frame.director->name(), frame.time);

    const auto marker = markerClips.find(target);
    if (marker != markerClips.end()) return frame.director->setTime(marker->second);
    Log::Error("Missing marker : {} Pause {}", input.markerToJumpTo, input.timeToJumpTo);
    if (Application::current().isEditor) Time::setScale(0);
}

}  // namespace Tarnwick::Timeline
