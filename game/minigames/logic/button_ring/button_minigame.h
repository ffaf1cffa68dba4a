#pragma once

#include <vector>

#include "framework/core/mini_game.h"
#include "game/minigames/logic/button_ring/forest_button_center.h"
#include "game/minigames/logic/button_ring/forest_number_button.h"

namespace Vesk::MiniGames::ForestButton {

/// A ring of numbered buttons. Pressing a lit one lights those that lie its number of steps away; the ring is solved
/// when all are pressed. Reports 0 after a light show, or 1 from the X button. It is played by pointer only.
class ButtonMinigame : public Tarnwick::Components::MiniGame {
public:
    static void Describe(Type<ButtonMinigame>& type);

    std::vector<Ref<ForestNumberButton>> buttons;  ///< in ring order
    Ref<ForestButtonCenter> centerButton;
    Ref<Tarnwick::Buttons::ButtonRaycast> xButton;
    Ref<ForestNumberButton> startingButton;
    Ref<Camera> cam;
    Event<> onLightShow;

    std::vector<Ref<ForestNumberButton>> availableButtons;

    bool win() const;
    /// A dead end. The game does nothing about it: the player presses the centre.
    bool lose() const { return gameOn && availableButtons.empty(); }

    void StartGame() override;
    void ResetGame() override;
    void UpdateLights();
    std::vector<Ref<ForestNumberButton>> GetAvailableButtonsAfterClick(const ForestNumberButton& pressed) const;
    void WinAnimationButton();

protected:
    void OnCreate() override { ResetGame(); }
    void OnLateFrame() override;

private:
    void PressLitButton(const Ray& ray);
    void SetAll(bool on);
    Routine Leave();
    Routine LightShow();
    Routine Flash();
    Routine Chase(bool lastRound);
};

}  // namespace Vesk::MiniGames::ForestButton
