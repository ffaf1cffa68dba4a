#pragma once

#include "framework/input/gamepad/gamepad_toggle_move_controls.h"

namespace Vesk::MiniGames::Tuba {

/// Steps between the valves and clicks the chosen one.
class TubaGamepadControls : public Tarnwick::Controls::GamepadToggleMoveControls {
protected:
    void Init() override;
    void OnSelectStateUse() override;
};

}  // namespace Vesk::MiniGames::Tuba
