/*
 * Starts a fresh selection through OnTurnOver, both when the controls are enabled and when USE
 * leaves no cell selected.
 */
#include "game/minigames/board/gate_frog/frog_gate_gamepad_controls.h"

#include "game/boardgame/scene/cell_descriptor.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GateFrog {

PLATFORM_TYPE(FrogGateGamepadControls, GraphGame::GamePadSelectControl);

void FrogGateGamepadControls::Describe(Type<FrogGateGamepadControls>& type) {
    type.Operation("UpdateCellActionsPublic", &FrogGateGamepadControls::UpdateCellActionsPublic);
}

void FrogGateGamepadControls::EnableControls() {
    // Without a canPlayGO the controls are taken as free to play; with one, it must be active in
    // the hierarchy.
    if (!canPlayGO || canPlayGO->activeInHierarchy()) OnTurnOver();
}

void FrogGateGamepadControls::OnActionCommand(InputLayer eventLayer, ActionCommand command) {
    GamePadSelectControl::OnActionCommand(eventLayer, command);
    // Tested after the base call, because handling the command there may change lastCell.
    if (command == ActionCommand::USE && !lastCell) OnTurnOver();
}

}  // namespace Vesk::MiniGames::GateFrog
