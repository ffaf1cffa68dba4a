#pragma once

#include <vector>

#include "framework/input/gamepad/gamepad_toggle_move_controls.h"
#include "framework/ui/cursor/cursorable.h"
#include "game/minigames/logic/keypads/code_minigame.h"

namespace Platform {
class Camera;
}

namespace Vesk::MiniGames::Doorway {

class DoorwayButton;

/// The door's keypad. A complete entry stops the game, right or wrong, and the host closes it.
class DoorwayMinigame : public CodeMinigame, public Tarnwick::HUD::ICursorable {
public:
    static void Describe(Type<DoorwayMinigame>& type);

    DoorwayMinigame() { solution = "12345"; }

    Ref<SoundEmitter> winAudioEmitter;
    Ref<SoundEmitter> loseAudioEmitter;
    Ref<Camera> cam;
    Ref<Node> snakeRock;  ///< shown while the game runs
    std::vector<Ref<DoorwayButton>> doorwayButtons;

    void StartGame() override;
    void ResetGame() override;
    void ClickButton(DoorwayButton& button);

    Tarnwick::Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }

protected:
    void OnLateFrame() override;

private:
    Routine Win();
    Routine Lose();
    void ResetButtons();

    Ref<DoorwayButton> hoverButton;
};

/// Pad play at the door. Unlike a finger, it cannot press a lit button again.
class DoorwayGamepadControl : public Tarnwick::Controls::GamepadToggleMoveControls {
protected:
    void Init() override;
    void OnSelectStateUse() override;

private:
    DoorwayMinigame& door() const;
};

}  // namespace Vesk::MiniGames::Doorway
