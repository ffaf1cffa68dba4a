#pragma once

#include "framework/input/gamepad/gamepad_toggle_move_controls.h"

namespace Vesk::MiniGames::Ducks {

class DuckMinigame;
class DuckRenderer;

/// Up and down choose a duck, left and right step it, and with USE held up and down pass gas. After every action the
/// controls rest in `Disabled` until no duck animates.
class DucksGamepadControls : public Tarnwick::Controls::GamepadToggleMoveControls {
public:
    static void Describe(Type<DucksGamepadControls>& type);

    /// A press latches the passing of gas, so that nothing need be held.
    bool accessibilityMode = false;

    Time::Moment lastAction;
    bool isActive = false;  ///< that latch

    static DuckRenderer* GetDuck(Tarnwick::Controls::ISelectable* selectable);
    /// Whether a push of the stick would come too soon after the last.
    bool isResting() const;

protected:
    void Init() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnSelectStateUse() override { GotoTakeActionState(); }
    void OnSelectStateMove(Vec2 stick) override;
    void OnTakeActionStateMove(Vec2 stick) override;
    void MoveSelection(Vec3 direction) override;

private:
    DuckMinigame& game() const;
    bool useIsHeld() const;
    void OnActionCommand(Tarnwick::Controls::InputLayer eventLayer, Tarnwick::Controls::ActionCommand command);
    void OnRestart();
    void EndAction();
    void GotoStateSelect();
    void GotoTakeActionState();
    void GotoDisabledState();
};

}  // namespace Vesk::MiniGames::Ducks
