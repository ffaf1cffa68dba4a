/*
 * Takes the puzzle's settings when they arrive and switches the node of an event on exactly when
 * the puzzle is not to be shown.
 */
#include "game/minigames/board/sheep/sukoban_config.h"

#include "framework/pnc/flags/game_event.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(TornOnEventByConfigForSukoban, Component);

void TornOnEventByConfigForSukoban::Describe(Type<TornOnEventByConfigForSukoban>& type) {
    type.Field("myEvent", &TornOnEventByConfigForSukoban::myEvent);
}

void TornOnEventByConfigForSukoban::SukobanConfigLoaded(std::optional<SukobanConfig> config) {
    // No config means the default, which turns the node off.
    sukobanConfig = config.value_or(SukobanConfig{});
    myEvent->node().SetActive(!sukobanConfig.showSukoban);
}

}  // namespace Vesk::MiniGames::GraphGame
