#pragma once

#include <vector>

#include "framework/core/mini_game.h"

namespace Platform {
class SoundEmitter;
}

namespace Tarnwick::Buttons {
class ButtonRaycast;
}

namespace Vesk::MiniGames::PizzaTray {

class DraggableItem;

/// Things on a tray to slide about. There is nothing to solve: leaving reports 0.
class PizzaTray : public Tarnwick::Components::MiniGame {
public:
    PLATFORM_MEMBER_ENUM(State, Idle, Dragging);

    static void Describe(Type<PizzaTray>& type);

    Ref<Camera> cam;
    std::vector<Ref<DraggableItem>> items;  ///< the stick moves only the first
    Ref<Tarnwick::Buttons::ButtonRaycast> xButton;
    Ref<SoundEmitter> audioTrigger;  ///< optional; answers the very first press

    bool activeGame = false;
    Ref<DraggableItem> dragging;
    State state = State::Idle;
    bool CardIsOut = false;  ///< that first press has been

    void StartGame() override;
    void ResetGame() override;
    void CloseGame() override;
    void OnBackClick() override { Back(); }
    void Back();

protected:
    void OnFrame() override;

private:
    void ReadPointer();
    void Press(Vec3 position);
    void ReadStick();
    void LetGo();
};

}  // namespace Vesk::MiniGames::PizzaTray
