/*
 * Gathers the flags below its node once, at creation, and uses that list for relaying changes,
 * saving and restoring. A flag added below it later is neither heard nor saved.
 */
#include "framework/pnc/flags/game_events_man.h"

#include <algorithm>

#include "framework/pnc/flags/game_event.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::GameEvents {

PLATFORM_TYPE(GameEventsMan, Component);

void GameEventsMan::OnCreate() {
    for (GameEvent* flag : node().FindAllBelow<GameEvent>(Search::IncludeInactive)) {
        gameEvents.push_back(flag);
        flag->onValueChange.Add(this, [this](GameEvent* changed) { onValueChange(changed); });
    }
}

Json GameEventsMan::ToDict() const {
    Json record = Json::Map();
    // Names must be unique, since a later flag with the same name would replace the earlier
    // record.
    for (const auto& flag : gameEvents) record[flag->key()] = flag->ToDict();
    return record;
}

void GameEventsMan::FromDict(const Json& record) {
    for (const auto& [key, flagRecord] : record.members()) {
        const auto flag = std::ranges::find(gameEvents, key, &GameEvent::key);
        // A record without a flag is skipped so that the rest still load.
        if (flag == gameEvents.end()) {
            Log::Warning("Missing Event From Save {}", key);
        } else {
            (*flag)->FromDict(flagRecord);
        }
    }
}

}  // namespace Tarnwick::PnC::GameEvents
