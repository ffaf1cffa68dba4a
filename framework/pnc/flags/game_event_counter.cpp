/*
 * Derives a flag's state from a number: happened() compares value() with compareValue at each
 * call. Because the comparison uses the virtual value(), GameEventEventsCount can replace the
 * stored number with a live tally and keep the rest.
 */
#include "framework/pnc/flags/game_event_counter.h"

#include <algorithm>

#include "platform/scene/type.h"

namespace Tarnwick::PnC::GameEvents {

PLATFORM_TYPE(GameEventCounter, GameEvent);
PLATFORM_TYPE(GameEventEventsCount, GameEventCounter);

void GameEventCounter::Describe(Type<GameEventCounter>& type) {
    type.Field("startingValue", &GameEventCounter::startingValue)
        .Field("condition", &GameEventCounter::condition)
        .Field("compareValue", &GameEventCounter::compareValue)
        .Operation("Increment", &GameEventCounter::Increment)
        .Operation("Decrease", &GameEventCounter::Decrease)
        .Operation("Reset", &GameEventCounter::Reset);
}

bool GameEventCounter::happened() const {
    // With GreaterThanOrEquals and a compareValue of 3, the flag is off at 2, on at 3, and off
    // again after one Decrease.
    switch (condition) {
        case Condition::Equals: return value() == compareValue;
        case Condition::GreaterThan: return value() > compareValue;
        case Condition::LessThan: return value() < compareValue;
        case Condition::GreaterThanOrEquals: return value() >= compareValue;
        case Condition::LessThanOrEquals: return value() <= compareValue;
    }
    return false;
}

void GameEventCounter::setHappened(bool up) {
    // There is no test for an unchanged state as in the base, so two SetOn calls from 0 give 2.
    setValue(value() + (up ? 1 : -1));
}

Json GameEventCounter::ToDict() const {
    Json record = GameEvent::ToDict();
    record["value"] = value();
    return record;
}

void GameEventCounter::FromDict(const Json& record) {
    // Only the number is read back; the saved "h" follows from it.
    setValue(record.At("value").AsInt());
}

void GameEventEventsCount::Describe(Type<GameEventEventsCount>& type) {
    type.Field("events", &GameEventEventsCount::events);
}

int GameEventEventsCount::value() const {
    // A flag that is listed twice counts twice.
    return static_cast<int>(std::ranges::count_if(events, &GameEvent::happened));
}

}  // namespace Tarnwick::PnC::GameEvents
