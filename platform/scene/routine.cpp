/*
 * Passes control between nested routines and records in their shared `RoutineRun` what the deepest
 * one waits for. Awaiting a routine enters its frame at once; its end resumes the caller, where
 * `await_resume` rethrows what it threw. A `Wait` suspends the whole chain until `innermost` is
 * resumed.
 */
#include "platform/scene/routine.h"

#include "platform/scene/routine_scheduler.h"
#include "platform/time/time.h"

namespace Platform {

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(Frame frame) noexcept {
    return frame.promise().caller ? frame.promise().caller : std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame passes to `other`, whose destructor frees it.
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame && frame.promise().error) std::rethrow_exception(frame.promise().error);
}

Wait::Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}
Wait::Wait(Wait&&) noexcept = default;
Wait::~Wait() = default;

void Wait::await_suspend(Routine::Frame frame) {
    RoutineRun& run = *frame.promise().run;
    run.innermost = frame;
    run.waitingFor = kind;
    run.waitingSince = Time::frameCount();
    run.dueAt = seconds + (kind == Kind::RealSeconds ? Time::unscaledNow() : Time::now());
    run.condition = std::move(condition);
}

bool RoutineHandle::running() const {
    const auto alive = run.lock();
    // A run whose `owner` is null counts as ended.
    return alive && !alive->over && alive->owner;
}

void RoutineHandle::Stop() const {
    if (const auto alive = run.lock()) alive->over = true;
}

Wait RoutineHandle::operator co_await() const {
    // The copied handle holds a weak pointer, so waiting does not keep the run alive.
    return Wait([handle = *this] { return !handle.running(); });
}

}  // namespace Platform
