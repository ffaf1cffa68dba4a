/*
 * Keeps a waypoint's coordinates solely in its node's local position, so no second copy can
 * disagree, and lets the flag report being taken.
 */
#include "game/minigames/logic/ducks/model/waypoint.h"

#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ducks {

PLATFORM_TYPE(Waypoint, Component);
PLATFORM_TYPE(GoalFlag, Component);

void Waypoint::Describe(Type<Waypoint>& type) {
    type.Field("isLast", &Waypoint::isLast);
}

void Waypoint::setPosition(Int3 place) {
    node().setLocalPosition(place.v3());
    // Step 2 in lane 1 becomes "Waypoint_2:1".
    node().setName(fmt::format("Waypoint_{}:{}", place.x, place.y));
}

void Waypoint::SetLocalPosition() {
    node().setLocalPosition(position().v3());
}

void GoalFlag::Describe(Type<GoalFlag>& type) {
    type.Field("waypoint", &GoalFlag::waypoint).ShortForm("waypoint");
}

void GoalFlag::TakeFlag() {
    // Set before the event, so listeners already read it as taken.
    taken = true;
    onFlagChange(*this);
}

}  // namespace Vesk::MiniGames::Ducks
