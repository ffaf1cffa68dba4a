/*
 * Works out flags from the present state of other objects: flags, the control type, timeline
 * states or an item's count. No result is stored, so each read of happened() goes back to its
 * sources, and a compound may hold computed flags in turn.
 */
#include "framework/pnc/flags/computed_game_events.h"

#include <algorithm>
#include <stdexcept>

#include "framework/input/controls_settings.h"
#include "framework/pnc/inventory/inventory_item_accumulative.h"
#include "framework/pnc/states/timeline_state.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::GameEvents {

PLATFORM_TYPE(GameEventCompound, GameEvent);
PLATFORM_TYPE(GameEventControlType, GameEvent);
PLATFORM_TYPE(GameEventInStates, GameEvent);
PLATFORM_TYPE(GameEventInventoryItemValue, GameEvent);

void GameEventCompound::Describe(Type<GameEventCompound>& type) {
    type.Field("gameEvents", &GameEventCompound::gameEvents).ShortForm("gameEvents");
}

bool GameEventCompound::happened() const {
    // An empty list counts as on. Otherwise the first flag found off settles it.
    return std::ranges::all_of(gameEvents, &GameEvent::happened);
}

void GameEventControlType::Describe(Type<GameEventControlType>& type) {
    type.Field("touch", &GameEventControlType::touch)
        .Field("mouse", &GameEventControlType::mouse)
        .Field("gamePad", &GameEventControlType::gamePad)
        .Field("keyboard", &GameEventControlType::keyboard);
}

bool GameEventControlType::happened() const {
    // Play falls into two groups here, so touch and mouse work as one: either flag covers both.
    return Controls::ControlsSettings::isTouchMouse() ? touch || mouse : gamePad;
}

void GameEventInStates::Describe(Type<GameEventInStates>& type) {
    type.Field("includeStates", &GameEventInStates::includeStates)
        .Field("excludeStates", &GameEventInStates::excludeStates)
        .ShortForm("includeStates");
}

bool GameEventInStates::happened() const {
    constexpr auto isActive = &States::TimelineState::isActiveState;
    // With no included states this is off, whatever the excluded ones do. An active state that is
    // in both lists turns it off.
    return std::ranges::any_of(includeStates, isActive) && std::ranges::none_of(excludeStates, isActive);
}

void GameEventInventoryItemValue::Describe(Type<GameEventInventoryItemValue>& type) {
    type.Field("item", &GameEventInventoryItemValue::item)
        .Field("condition", &GameEventInventoryItemValue::condition)
        .Field("value", &GameEventInventoryItemValue::value);
}

bool GameEventInventoryItemValue::happened() const {
    // For example, LessThan with value 0 is on from a count of one upwards.
    switch (condition) {
        case Condition::Equals: return value == item->value();
        case Condition::GreaterThan: return value > item->value();
        case Condition::LessThan: return value < item->value();
    }
    // Reached only when the condition holds a number outside its named values.
    throw std::out_of_range("condition");
}

}  // namespace Tarnwick::PnC::GameEvents
