#pragma once

#include "framework/input/gamepad/gamepad_toggle_move_controls.h"

namespace Vesk::MiniGames::AnimalCalls {

class AnimalCallsMinigame;

/// The stick steps between the animals, and USE picks one.
class AnimalCallsGamepadControls : public Tarnwick::Controls::GamepadToggleMoveControls {
public:
    void UpdateSelection() override;

protected:
    void OnCreate() override;
    void MoveSelection(Vec3 direction) override;
    void OnSelectStateUse() override;

private:
    AnimalCallsMinigame& game() const;
};

}  // namespace Vesk::MiniGames::AnimalCalls
