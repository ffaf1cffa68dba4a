#pragma once

#include "framework/input/gamepad/gamepad_toggle_move_controls.h"

namespace Platform {
class SoundEmitter;
}

namespace Vesk::MiniGames::Frogs {

class DraggableFrog;
class FrogsMinigame;

/// Left and right choose a frog, up and down slide it, USE hops it and BACK leaves.
class FrogsGamepadControls : public Tarnwick::Controls::GamepadToggleMoveControls {
public:
    static void Describe(Type<FrogsGamepadControls>& type);

    float speed = 300;  ///< units a second
    Ref<SoundEmitter> dragEndAudio;
    Ref<SoundEmitter> dragStartAudio;

    bool isDragging = false;
    Time::Moment lastMove;
    Time::Moment lastClick;

    DraggableFrog* selectedFrog() const;

protected:
    void Init() override;
    void OnFrame() override;
    void MoveSelection(Vec3 direction) override;
    void OnTakeActionStateMove(Vec2 movement) override;
    void OnSelectStateUse() override;
    void OnSelectStateBack() override;

private:
    FrogsMinigame& game() const;
    bool gameIsIdle() const;
    void SelectNeighbour(Vec3 direction);
    void EndDrag();
};

}  // namespace Vesk::MiniGames::Frogs
