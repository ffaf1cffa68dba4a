#pragma once

#include "game/boardgame/controls/game_pad_select_control.h"

namespace Vesk::MiniGames::GateFrog {

/// The pad in the frog chase: choose a child, then a step.
class FrogGateGamepadControls : public GraphGame::GamePadSelectControl {
public:
    static void Describe(Type<FrogGateGamepadControls>& type);

    void EnableControls() override;
    void OnActionCommand(InputLayer eventLayer, ActionCommand command) override;
    void UpdateCellActionsPublic() { UpdateCellActions(); }
};

}  // namespace Vesk::MiniGames::GateFrog
