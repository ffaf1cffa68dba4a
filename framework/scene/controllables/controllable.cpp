/*
 * Holds the defaults for everything that can be moved about. Orders to move do nothing here, so
 * that each kind overrides just what it can do, while an unsupported trigger is an error.
 */
#include "framework/scene/controllables/controllable.h"

#include <stdexcept>

#include "framework/scene/controllables/character_marker.h"
#include "platform/core/json.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Controllables {

PLATFORM_TYPE(Controllable, Component);

void Controllable::Describe(Type<Controllable>& type) {
    type.Field("debug", &Controllable::debug)
        .Field("minMove", &Controllable::minMove)
        .Field("minMoveThreshold", &Controllable::minMoveThreshold)
        .Operation("StopWalking", &Controllable::StopWalking)
        .Operation("SetPriority", &Controllable::SetPriority)
        .Operation("CustomTrigger", &Controllable::CustomTrigger);
}

void Controllable::RunCommand(const ControllableCommand&) {}

void Controllable::WalkTo(CharacterMarker* marker, Callback onDone) {
    // Goes through the virtual overload for points, so a kind that overrides only that one can
    // walk to markers too. With a null marker there is no walk, and `onDone` is not called.
    if (marker) WalkTo(marker->position(), std::move(onDone));
}

void Controllable::WalkTo(Vec3, Callback) {}
void Controllable::StopWalking() {}
void Controllable::Move(float, float) {}

/// With no refusal to play it is done at once, so that whoever waits is not kept waiting for good.
void Controllable::SayNo(Callback onDone) {
    if (onDone) onDone();
}

void Controllable::SetPriority(int) {}

void Controllable::CustomTrigger(const std::string& trigger) {
    throw std::logic_error(fmt::format("{} has no triggers, so not '{}' either", ToString(), trigger));
}

// Null stands for having no state to save, and `FromDict` accordingly ignores what it is given.
Json Controllable::ToDict() const {
    return nullptr;
}

void Controllable::FromDict(const Json&) {}

}  // namespace Tarnwick::PnC::Controllables
