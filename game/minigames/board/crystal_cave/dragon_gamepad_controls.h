#pragma once

#include "game/boardgame/controls/game_pad_select_control.h"

namespace Vesk::MiniGames::DragonCave {

/// The stick slides the selected crystal at once; `USE` and `BACK` select the next one and the one before.
class DragonGamepadControls : public GraphGame::GamePadSelectControl {
public:
    DragonGamepadControls();

    Ref<GraphGame::CellDescriptor> lastActionDescriptor;

    void EnableControls() override;
    void DisableControls() override;
    void OnMovementEvent(InputLayer eventLayer, Vec2 stick) override;
    void OnActionCommand(InputLayer eventLayer, ActionCommand command) override;
    void OnTurnOver() override;
    GraphGame::ActionType GetActionType(Vec3 stick) override;
    void UpdateSelectedCell(GraphGame::CellDescriptor* piece) override;

private:
    void Slide(Vec2 stick);
};

}  // namespace Vesk::MiniGames::DragonCave
