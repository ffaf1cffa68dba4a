/*
 * Holds a script back while any button of the running row is still playing; with another
 * mini-game, or none, the cast gives null and the check reports nothing.
 */
#include <algorithm>

#include "game/minigames/logic/direction_row/dragon_button.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/registry.h"

namespace Drive {
namespace {

using namespace Vesk::MiniGames::DragonButtons;

std::string ButtonIsDown() {
    const auto* row = dynamic_cast<const DragonMinigame*>(Game::RunningMiniGame());
    const auto isDown = [](const Ref<DragonButton>& button) { return button->isPlaying; };
    return row && std::ranges::any_of(row->buttons, isDown) ? "a button is still down" : "";
}
DRIVE_BUSY_CHECK(ButtonIsDown);

}  // namespace
}  // namespace Drive
