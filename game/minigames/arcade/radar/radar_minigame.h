#pragma once

#include "framework/core/mini_game.h"
#include "framework/input/action_command.h"
#include "framework/ui/cursor/cursorable.h"

namespace Platform {
class SoundEmitter;
}

namespace Vesk::MiniGames::Radar {

class RigidSaver;
class Submarine;

/// Four buttons, or the stick, push a sinking submarine to its goal. The buttons are the colliders named "LeftBtn",
/// "RightBtn", "UpBtn" and "DownBtn".
class RadarMinigame : public Tarnwick::Components::MiniGame, public Tarnwick::HUD::ICursorable {
public:
    static void Describe(Type<RadarMinigame>& type);

    Ref<Camera> miniGameCamera;
    /// A picture that faces left; it is turned round for a push to the right.
    Ref<Node> scaleSubTransform;
    /// Shows the push: "idle", "up", "down", "left" or "right".
    Ref<Tarnwick::ClipRefs::FlimmerClipRef> joystickClip;
    Ref<Submarine> submarine;
    Ref<SoundEmitter> idleAudio;
    /// Tells a player with a mouse that the keys steer too.
    Ref<Tarnwick::UI::Fader> keysFader;

    /// The push that the input of the latest frame asked for; it lapses when the next frame does not ask again.
    Vec2 dir;

    void StartGame() override;
    void CloseGame() override;
    /// Puts the pieces back where they were at the first start.
    void OnRestartClick() override;

    void OnGamepadMove(Tarnwick::Controls::InputLayer layer, Vec2 movement);
    void ReachGoal() { GameOver(); }
    void GameOver();
    void RunMarker(std::string_view sequence);

    Tarnwick::Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void ReadPointer();
    void PressButton(std::string_view button);
    void ShowPush();
    /// `dir` while it is still asked for, else none.
    Vec2 push() const;

    std::vector<Ref<RigidSaver>> pieces;
    bool saved = false;
    bool hover = false;
    int pushedInFrame = -2;
};

}  // namespace Vesk::MiniGames::Radar
