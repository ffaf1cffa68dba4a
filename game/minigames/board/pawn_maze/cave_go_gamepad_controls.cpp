/*
 * Passes each custom stick movement straight to ToggleAction and keeps no selection of its own.
 */
#include "game/minigames/board/pawn_maze/cave_go_gamepad_controls.h"

#include "platform/scene/type.h"

namespace Vesk::MiniGames::GO {

PLATFORM_TYPE(CaveGOGamepadControls, GraphGame::GamePadSelectControl);

void CaveGOGamepadControls::CustomSelectAction(Vec2 movement) {
    ToggleAction(movement);
}

}  // namespace Vesk::MiniGames::GO
