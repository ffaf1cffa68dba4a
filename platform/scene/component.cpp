/*
 * Keeps a component's enabled flag and passes the rest on: hooks and destruction to the current
 * `Lifecycle`, routines to the `RoutineScheduler`.
 */
#include "platform/scene/component.h"

#include "platform/scene/lifecycle.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(Component, Object);

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled_).Operation("setEnabled", &Component::setEnabled);
}

std::string Component::ToString() const {
    return name() + " (" + TypeName(typeid(*this)) + ")";
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Before the component is attached only the flag is stored; it takes effect once `Lifecycle`
    // refreshes the component.
    if (node_) Lifecycle::current().Refresh(*this);
}

RoutineHandle Component::Start(Routine routine) {
    return Engine::Get<RoutineScheduler>().Start(*this, std::move(routine));
}
void Component::StopAllRoutines() {
    Engine::Get<RoutineScheduler>().StopAll(*this);
}

void Component::Destroy() {
    // Due at once, so the next `EndFrame` takes it.
    Lifecycle::current().DestroyLater(*this, 0);
}
void Component::DestroyNow() {
    Lifecycle::current().Destroy(*this);
}

}  // namespace Platform
