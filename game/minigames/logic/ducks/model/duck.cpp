/*
 * Holds one duck's place, gas, flag and win mark, and raises an event after each change, so
 * listeners read the new values. What a duck may do is decided by the board. `StartGame` restores
 * the beginning without raising any event.
 */
#include "game/minigames/logic/ducks/model/duck.h"

#include <algorithm>
#include <stdexcept>

#include "game/minigames/logic/ducks/model/waypoint.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ducks {

PLATFORM_TYPE(Duck, Component);

void Duck::Describe(Type<Duck>& type) {
    type.Field("originalWaypoint", &Duck::originalWaypoint).Field("initialGas", &Duck::initialGas);
}

bool Duck::Offers(ActionType action) const {
    return std::ranges::find(availableActions, action) != availableActions.end();
}

void Duck::GetGas(int amount, Duck& otherDuck) {
    gas += amount;
    onGetGas(*this, otherDuck);
}

void Duck::GiveGas(int amount, Duck& otherDuck) {
    if (gas < amount) throw std::logic_error("Insufficient Gas");
    gas -= amount;
    onGiveGas(*this, otherDuck);
}

void Duck::SetWayPoint(Waypoint& point) {
    // Being set to the place where it already stands costs nothing and raises nothing.
    if (&point == &waypoint()) return;
    waypoint_ = &point;
    // Each move costs the same 25, so a duck with 100 is empty after four steps.
    gas -= kGasUnit;
    onSetWaypoint(*this);
}

void Duck::SetFlag(GoalFlag* value) {
    goalFlag = value;
    onGetFlag(*this);
}

void Duck::Win() {
    win = true;
    onWin(*this);
}

void Duck::StartGame() {
    waypoint_ = originalWaypoint;
    goalFlag = nullptr;
    gas = initialGas;
    win = false;
}

}  // namespace Vesk::MiniGames::Ducks
