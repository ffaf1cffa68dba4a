#pragma once

#include "game/boardgame/controls/stick_move_control.h"

namespace Vesk::MiniGames::GraphGame {

/// Moves the side's one piece by the stick, or by buttons on the screen.
class ButtonControl : public StickMoveControl {
public:
    void MoveUp() override { DoAction(ActionType::MoveUp); }
    void MoveRight() override { DoAction(ActionType::MoveRight); }
    void MoveDown() override { DoAction(ActionType::MoveDown); }
    void MoveLeft() override { DoAction(ActionType::MoveLeft); }
    void OnMovementEvent(Tarnwick::Controls::InputLayer eventLayer, Vec2 stick);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vesk::MiniGames::GraphGame
