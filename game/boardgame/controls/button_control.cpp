/*
 * Listens to the input manager while enabled and steers the piece by the stick.
 */
#include "game/boardgame/controls/button_control.h"

#include "framework/input/input_controller_manager.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(ButtonControl, StickMoveControl);

void ButtonControl::OnEnable() {
    // Without an input manager there is nothing to subscribe to.
    if (!input()) return;
    input()->onActionCommand.AddOnce(this, &ButtonControl::OnActionCommand);
    input()->onMovementEvent.AddOnce(this, &ButtonControl::OnMovementEvent);
}

void ButtonControl::OnDisable() {
    if (!input()) return;
    // Takes back both handlers, so a disabled control hears neither event.
    input()->onActionCommand.Remove(this, &ButtonControl::OnActionCommand);
    input()->onMovementEvent.Remove(this, &ButtonControl::OnMovementEvent);
}

// Drops the stick when it comes from another layer, or while the board is unset or disabled.
void ButtonControl::OnMovementEvent(Tarnwick::Controls::InputLayer eventLayer, Vec2 stick) {
    // Unlike the other controls it takes its layer for one value, not for a mask.
    if (eventLayer == layer && gameBoard && gameBoard->enabled()) Steer(stick);
}

}  // namespace Vesk::MiniGames::GraphGame
