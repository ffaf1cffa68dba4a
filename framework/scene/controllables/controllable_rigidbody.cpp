/*
 * Drives a physics body by forces instead of setting its path: the stick and walk orders push it,
 * a click gives it a fixed velocity, and a jump moves its node directly. Its position can be saved
 * as text and restored.
 */
#include "framework/scene/controllables/controllable_rigidbody.h"

#include "framework/core/utils/text.h"
#include "framework/scene/controllables/character_marker.h"
#include "platform/core/json.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Controllables {

PLATFORM_TYPE(ControllableRigidbody, Controllable);

namespace {
constexpr float kArrivalDistance = 10;
}

void ControllableRigidbody::Describe(Type<ControllableRigidbody>& type) {
    type.Field("rigid", &ControllableRigidbody::rigid)
        .Field("burstForce", &ControllableRigidbody::burstForce)
        .Field("forceMode", &ControllableRigidbody::forceMode)
        .Field("moveForce", &ControllableRigidbody::moveForce)
        .Field("autoWalkForce", &ControllableRigidbody::autoWalkForce)
        .Operation("Click", &ControllableRigidbody::Click);
}

Vec3 ControllableRigidbody::position() const {
    return rigid->position();
}

void ControllableRigidbody::RunCommand(const ControllableCommand& command) {
    using enum ControllableCommand::CommandName;
    // Both orders handled here need a marker, so one without it is dropped whatever its command.
    if (!command.marker) return;
    if (command.commandName == JumpToMarker) {
        rigid->node().setPosition(command.marker->position());
    } else if (command.commandName == WalkToMarker) {
        const Vec3 way = command.marker->position() - position();
        // Each order gives one push of the same strength at any distance, so a walk lasts as long
        // as the order is repeated. Within 10 units there is no push, which also keeps a zero
        // vector from being normalized.
        if (glm::length(way) >= kArrivalDistance) rigid->AddForce(Normalized(way) * autoWalkForce);
    }
}

void ControllableRigidbody::Move(float x, float y) {
    lastMove = {x, y, 0};
    rigid->AddForce(lastMove * moveForce, forceMode);
}

void ControllableRigidbody::Click() {
    // Replaces the present velocity instead of adding to it, so repeated clicks do not build up
    // speed.
    rigid->setVelocity(burstForce);
}

Json ControllableRigidbody::ToDict() const {
    // Without a body there is nothing to save, and `FromDict` skips the resulting null because it
    // is not a map.
    if (!rigid) return nullptr;
    return Json::Map({{"position", Utils::Extensions::VectorText(position())}});
}

void ControllableRigidbody::FromDict(const Json& dict) {
    if (!rigid || !dict.isMap() || !dict.Has("position")) return;
    rigid->node().setPosition(Utils::Extensions::StringExtensions::ToVector3(dict.At("position").ToText()));
    // Only the position is saved, so the body starts from rest instead of carrying its present
    // motion on from the restored place.
    rigid->setVelocity(Vec3(0));
}

}  // namespace Tarnwick::PnC::Controllables
