#pragma once

#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/scene/routine.h"

namespace Platform {

class Component;

/// A started routine, with those it is awaiting.
struct RoutineRun {
    RoutineRun(Component& owner, Routine routine);

    /// Runs to the next wait.
    void Step();

    Ref<Component> owner;
    Routine routine;
    std::coroutine_handle<> innermost;
    bool over = false;

    Wait::Kind waitingFor = Wait::Kind::Frame;
    int waitingSince = 0;  // frame
    double dueAt = 0;
    std::function<bool()> condition;
};

/// Resumes routines, in the order they were started. A stopped routine is only marked, and its frames are freed between
/// frames: no routine is ever destroyed while it runs.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void StopThoseOnInactiveNodes();

    void ResumeAfterPhysicsStep();
    void ResumeAfterFrameHooks();
    void ResumeAtEndOfFrame();
    void FreeFinished();

private:
    void ResumeWhere(bool (*isDue)(const RoutineRun&));

    std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace Platform
