#include "platform/scene/routine_scheduler.h"

#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

/// Frame times add up with rounding errors, and a wait is given as a float.
constexpr double kTolerance = 1e-6;

bool IsDueThisFrame(const RoutineRun& run) {
    if (run.waitingSince == Time::frameCount()) return false;
    switch (run.waitingFor) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::Seconds: return Time::now() + kTolerance >= run.dueAt;
        case Wait::Kind::RealSeconds: return Time::unscaledNow() + kTolerance >= run.dueAt;
        case Wait::Kind::Condition: return run.condition();
        default: return false;
    }
}

void Abandon(RoutineRun& run, const Component& owner, const std::exception& error) {
    run.over = true;
    Log::Error("{}, in a routine: {}", owner.ToString(), error.what());
}

}  // namespace

RoutineRun::RoutineRun(Component& owner, Routine routine)
    : owner(&owner), routine(std::move(routine)), innermost(this->routine.frame) {
    this->routine.frame.promise().run = this;
}

void RoutineRun::Step() {
    const Component& host = *owner;  // It keeps its memory for the frame, even if this step destroys it.
    innermost.resume();
    if (!routine.frame.done()) return;
    over = true;
    try {
        routine.await_resume();
    } catch (const std::exception& error) {
        Abandon(*this, host, error);
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (routine.await_ready() || owner.destroyed() || !owner.node().activeInHierarchy()) return {};
    const auto run = runs.emplace_back(std::make_shared<RoutineRun>(owner, std::move(routine)));
    run->Step();
    return RoutineHandle(run);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (const auto& run : runs) run->over |= run->owner == &owner;
}

void RoutineScheduler::StopThoseOnInactiveNodes() {
    for (const auto& run : runs) run->over |= !run->owner || !run->owner->node().activeInHierarchy();
}

void RoutineScheduler::ResumeAfterPhysicsStep() {
    ResumeWhere([](const RoutineRun& run) { return run.waitingFor == Wait::Kind::PhysicsStep; });
}

void RoutineScheduler::ResumeAfterFrameHooks() {
    ResumeWhere(&IsDueThisFrame);
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeWhere([](const RoutineRun& run) { return run.waitingFor == Wait::Kind::EndOfFrame; });
}

void RoutineScheduler::FreeFinished() {
    // Taken out first: a routine's locals may start or stop others as they go.
    std::vector<std::shared_ptr<RoutineRun>> finished;
    std::erase_if(runs, [&](const auto& run) {
        const bool done = run->over || !run->owner;
        if (done) finished.push_back(run);
        return done;
    });
}

void RoutineScheduler::ResumeWhere(bool (*isDue)(const RoutineRun&)) {
    // Those started along the way have had their first step, and wait for the next round.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        const Component* owner = run.owner;
        if (run.over || !owner) continue;
        try {
            if (isDue(run) && !run.over) run.Step();
        } catch (const std::exception& error) {
            Abandon(run, *owner, error);
        }
    }
}

}  // namespace Platform
