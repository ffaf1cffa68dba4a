/*
 * Checks the condition against the flag's present value at each call; without a flag Event and
 * NotEvent both fail, so neither negates the other.
 */
#include "framework/pnc/timeline/time_machine_behaviour.h"

#include "framework/pnc/flags/game_event.h"

namespace Tarnwick::Timeline {

bool TimeMachineBehaviour::ConditionMet() const {
    switch (condition) {
        case Condition::Always: return true;
        case Condition::Event: return gameEvent && gameEvent->happened();
        case Condition::NotEvent: return gameEvent && !gameEvent->happened();
        default: return false;
    }
}

}  // namespace Tarnwick::Timeline
