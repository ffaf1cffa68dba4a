#pragma once

#include "framework/input/gamepad/gamepad_toggle_move_controls.h"

namespace Vesk::MiniGames::DragonButtons {

/// The stick steps along the row, and `USE` presses the button.
class GamepadControlDragonMinigame : public Tarnwick::Controls::GamepadToggleMoveControls {
protected:
    void Init() override;
    void OnSelectStateUse() override;
};

}  // namespace Vesk::MiniGames::DragonButtons
