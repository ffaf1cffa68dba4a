#pragma once

#include <vector>

#include "framework/core/mini_game.h"
#include "framework/ui/cursor/cursorable.h"

namespace Tarnwick::Buttons {
class ButtonRaycast;
}

namespace Vesk::MiniGames::Frogs {

class DraggableFrog;

/// Frogs on columns of slots, to be slid or tapped until each sits on its own. Reports 0 when they do, and 1 when the
/// player leaves. The frogs keep their places between visits, and a win is saved.
class FrogsMinigame : public Tarnwick::Components::MiniGame, public Tarnwick::HUD::ICursorable {
public:
    PLATFORM_MEMBER_ENUM(State, Idle, Dragging, Animating, Over);

    static void Describe(Type<FrogsMinigame>& type);

    Ref<Camera> cam;
    std::vector<Ref<DraggableFrog>> frogs;
    Ref<SoundEmitter> dragAudio;  ///< a loop
    Ref<SoundEmitter> dragStopAudio;
    Ref<Tarnwick::Buttons::ButtonRaycast> xButton;

    Vec3 downPosition{0};
    bool dragged = false;  ///< the press has moved too far to be a tap
    Ref<DraggableFrog> dragging;
    State state = State::Idle;
    bool won = false;
    bool hover = false;

    bool win() const;

    void StartGame() override;
    void CloseGame() override;
    void CloseGameFail();
    bool resetOnClose() const override { return false; }

    bool shouldSerialize() const override { return true; }
    Json ToDict() const override;
    void FromDict(const Json& record) override;

    Tarnwick::Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }

protected:
    void OnLateFrame() override;

private:
    Vec3 pointerPosition() const;
    void WaitForPress();
    void FollowPress();
    void Drop();
    void EndHop();
    void Win();
    Routine Vanish();
    void ShowFrogs(bool show);
};

}  // namespace Vesk::MiniGames::Frogs
