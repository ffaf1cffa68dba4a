/*
 * Builds coroutines that wait for time, frames, a condition or an animation and then call back.
 * Most waits come in pairs: a helper holds the waiting itself, and a second function starts it on
 * a component. Callbacks are taken by value, so that they live in the coroutine across its
 * suspensions.
 */
#include "framework/core/utils/waits.h"

#include <limits>

#include "framework/core/utils/duration.h"
#include "platform/clips/puppet.h"

namespace Tarnwick::Utils::ComponentExtension {

Routine RunForPeriod(float activeTime, std::function<void(float)> action) {
    for (const Duration period(activeTime); period.remaining() > 0;) {
        action(period.f());
        co_await NextFrame();
    }
    // The loop stops once no time remains, so the closing value is sent separately.
    action(1);
}

Routine WaitForAnimation(Ref<Puppet> animation, SimpleMethod f) {
    // Without this frame, an animation that is not playing yet would count as finished.
    co_await NextFrame();
    // An empty reference also ends the wait, and f is still called.
    co_await While([&] { return animation && animation->isPlaying(); });
    f();
}

void PendingAnimation(Component& that, Puppet& animation, SimpleMethod f) {
    that.Start(WaitForAnimation(&animation, std::move(f)));
}

Routine WaitForSecondsHelper(float seconds, SimpleMethod f) {
    if (seconds >= 0) co_await Seconds(seconds);
    f();
}

RoutineHandle WaitForSeconds(Component& that, float seconds, SimpleMethod f) {
    return that.Start(WaitForSecondsHelper(seconds, std::move(f)));
}

Routine ExactWait(float seconds) {
    Routine wait = ExactWait(Time::now() + seconds, &Time::now);
    co_await wait;
}

Routine ExactWait(double targetTime, std::function<double()> currentTime) {
    // With frames of 20 ms it ends once 10 ms or less remain, since another frame would overshoot
    // by at least as much.
    co_await While([&] { return targetTime - currentTime() > Time::delta() / 2; });
}

Routine ExactWaitForEventHelper(float seconds, SimpleMethod f) {
    co_await ExactWait(seconds);
    f();
}

RoutineHandle ExactWaitForEvent(Component& that, float seconds, SimpleMethod f) {
    return that.Start(ExactWaitForEventHelper(seconds, std::move(f)));
}

Routine SimpleWaitWhileHelper(std::function<bool()> isTrue, SimpleMethod f) {
    co_await While(isTrue);
    f();
}

RoutineHandle SimpleWaitWhile(Component& that, std::function<bool()> isTrue, SimpleMethod f) {
    return that.Start(SimpleWaitWhileHelper(std::move(isTrue), std::move(f)));
}

Routine WaitForSecondsHelperFixedTime(float seconds, SimpleMethod f) {
    co_await Seconds(seconds);
    co_await NextPhysicsStep();
    f();
}

RoutineHandle WaitForSecondsFixedTime(Component& that, float seconds, SimpleMethod f) {
    return that.Start(WaitForSecondsHelperFixedTime(seconds, std::move(f)));
}

Routine ResumableBetweenFrame(std::function<float()> f, float waitToBegin) {
    if (waitToBegin >= 0) co_await Seconds(waitToBegin);
    // The callback runs before each wait: returning 0.5, 0.5 and infinity makes three calls and
    // two waits, with nothing awaited after the last.
    for (float delay = f(); delay != std::numeric_limits<float>::infinity(); delay = f()) co_await Seconds(delay);
}

RoutineHandle SimpleResumable(Component& that, std::function<float()> f) {
    // The negative start delay skips the first wait.
    return SimpleResumable(that, -1, std::move(f));
}

RoutineHandle SimpleResumable(Component& that, float waitToBegin, std::function<float()> f) {
    return that.Start(ResumableBetweenFrame(std::move(f), waitToBegin));
}

}  // namespace Tarnwick::Utils::ComponentExtension
