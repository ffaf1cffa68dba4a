#pragma once

#include <functional>

#include "framework/core/prelude.h"

namespace Platform {
class Puppet;
}

/// Callbacks on game time. Those that take a component start on it at once and end with it; the rest return a routine
/// to start or await.
namespace Tarnwick::Utils::ComponentExtension {

using SimpleMethod = std::function<void()>;

/// Calls `action` every frame with the fraction that has passed, and last with exactly 1.
Routine RunForPeriod(float activeTime, std::function<void(float)> action);

Routine WaitForAnimation(Ref<Puppet> animation, SimpleMethod f);
void PendingAnimation(Component& that, Puppet& animation, SimpleMethod f);

/// A negative delay calls `f` at once.
Routine WaitForSecondsHelper(float seconds, SimpleMethod f);
RoutineHandle WaitForSeconds(Component& that, float seconds, SimpleMethod f);

/// These end on the frame nearest to the time, which may be half a frame early.
Routine ExactWait(float seconds);
Routine ExactWait(double targetTime, std::function<double()> currentTime);
Routine ExactWaitForEventHelper(float seconds, SimpleMethod f);
RoutineHandle ExactWaitForEvent(Component& that, float seconds, SimpleMethod f);

Routine SimpleWaitWhileHelper(std::function<bool()> isTrue, SimpleMethod f);
RoutineHandle SimpleWaitWhile(Component& that, std::function<bool()> isTrue, SimpleMethod f);

/// After the delay, at the next physics step.
Routine WaitForSecondsHelperFixedTime(float seconds, SimpleMethod f);
RoutineHandle WaitForSecondsFixedTime(Component& that, float seconds, SimpleMethod f);

/// Calls `f` again after the delay that it returns, until that is infinity. A negative `waitToBegin` begins at once.
Routine ResumableBetweenFrame(std::function<float()> f, float waitToBegin);
RoutineHandle SimpleResumable(Component& that, std::function<float()> f);
RoutineHandle SimpleResumable(Component& that, float waitToBegin, std::function<float()> f);

}  // namespace Tarnwick::Utils::ComponentExtension
