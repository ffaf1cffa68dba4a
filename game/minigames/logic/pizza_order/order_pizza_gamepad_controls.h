#pragma once

#include "framework/input/gamepad/gamepad_toggle_move_controls.h"

namespace Vesk::MiniGames::OrderPizza {

class OrderPizzaMinigame;

/// The stick steps between the toppings, and USE picks one.
class OrderPizzaGamepadControls : public Tarnwick::Controls::GamepadToggleMoveControls {
protected:
    void OnCreate() override;
    void MoveSelection(Vec3 direction) override;
    void UpdateSelection() override;
    void OnSelectStateUse() override;

private:
    OrderPizzaMinigame& game() const;
};

}  // namespace Vesk::MiniGames::OrderPizza
