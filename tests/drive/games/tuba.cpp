/*
 * Reports the tuba game as busy while its state machine has no active state, or one that blocks
 * interactions or is in the middle of one; any other game leaves the check silent.
 */
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "game/minigames/arcade/tuba/tuba_mini_game.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"

namespace Drive {

namespace {

std::string WaterIsRunning() {
    const auto* game = dynamic_cast<const Vesk::MiniGames::Tuba::TubaMiniGame*>(Game::RunningMiniGame());
    if (!game) return "";
    const auto* state = game->stateMachine->activeState();
    return !state || state->blockAllInteractions || state->interacting() ? "the water is running" : "";
}

DRIVE_BUSY_CHECK(WaterIsRunning);

}  // namespace

}  // namespace Drive
