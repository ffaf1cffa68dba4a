#include "game/minigames/logic/remote_car/driver_mini_game.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/driver.h"

namespace Drive {

namespace {

using Vesk::MiniGames::DriverMap::DriverMiniGame;

/// Holds while the television shows a move, during which the game does not count as running.
Test CarIsMoving(Driver&, Words&) {
    return [] {
        const auto* game = Scenes::Find<DriverMiniGame>();
        return game && game->isMoving();
    };
}

DRIVE_CONDITION("driving", CarIsMoving);

}  // namespace

}  // namespace Drive
