#pragma once

#include <string>

#include "framework/core/declarations.h"
#include "framework/scene/controllables/controllable_command.h"
#include "platform/timeline/cue.h"

namespace Tarnwick::Timeline {

/// A marker, jump or pause of a running timeline.
class TimeMachineBehaviour : public CueBehaviour {
public:
    PLATFORM_MEMBER_ENUM(TimeMachineAction, Marker, JumpToTime, JumpToMarker, Pause);
    PLATFORM_MEMBER_ENUM(Condition, Always, Never, Event, NotEvent);

    /// A condition on a flag that is missing never holds.
    bool ConditionMet() const;

    TimeMachineAction action = TimeMachineAction::Marker;
    Condition condition = Condition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    float timeToJumpTo = 0;
    PnC::Controllables::ControllableCommand command;
    Ref<PnC::States::TimelineState> state;
    Ref<PnC::States::StateMachine> stateMachine;
    Ref<PnC::GameEvents::GameEvent> gameEvent;
    bool idle = false;
    bool clipExecuted = false;
};

}  // namespace Tarnwick::Timeline
