/*
 * Keeps each flag's state in a boolean and in its node's active state, which Store writes together
 * before it tells the listeners. Player changes pass through setHappened, which drops repeats and
 * clears the group first, while a restore goes straight to Store.
 */
#include "framework/pnc/flags/game_event.h"

#include "platform/scene/type.h"

namespace Tarnwick::PnC::GameEvents {

PLATFORM_TYPE(GameEvent, Component);
PLATFORM_TYPE(GameEventGroup, Component);

void GameEvent::Describe(Type<GameEvent>& type) {
    type.Field("saveOnChange", &GameEvent::saveOnChange)
        .Operation("SetOn", &GameEvent::SetOn)
        .Operation("SetOff", &GameEvent::SetOff)
        .Operation("ToggleValue", &GameEvent::ToggleValue)
        .Operation("setHappened", &GameEvent::setHappened);
}

void GameEvent::Init() {
    // The active state the node has at creation is the flag's initial value.
    mHappened = node().active();
}

void GameEvent::setHappened(bool value) {
    if (value == happened()) return;
    // The group is cleared before this flag comes on, so two plain flags are not on together even
    // for a moment.
    if (value && group) group->AllOff();
    Store(value);
}

void GameEvent::Store(bool value) {
    node().SetActive(value);
    mHappened = value;
    onValueChange(this);
}

Json GameEvent::ToDict() const {
    return Json::Map({{"h", happened()}});
}

void GameEvent::FromDict(const Json& record) {
    // Without the equality test, listeners hear of a restored flag even when its value is
    // unchanged.
    Store(record.At("h").AsBool());
}

void GameEventGroup::Describe(Type<GameEventGroup>& type) {
    type.Operation("AllOff", &GameEventGroup::AllOff);
}

void GameEventGroup::OnCreate() {
    for (GameEvent* flag : node().FindAllBelow<GameEvent>(Search::IncludeInactive)) {
        flag->group = this;
        gameEvents.push_back(flag);
    }
}

void GameEventGroup::AllOff() {
    for (const auto& flag : gameEvents) flag->SetOff();
}

}  // namespace Tarnwick::PnC::GameEvents
