#pragma once

// The buttons that show or hide by a flag of the active states.

#include "framework/ui/hud/buttons/hud_button.h"

namespace Tarnwick::HUD {

/// Leaves a close-up or a mini-game.
class BackHudButton : public HudButton {
public:
    bool showButton() const override;
    void OnClick() override;
};

/// Asks a mini-game for its instructions.
class InfoHudButton : public HudButton {
public:
    static void Describe(Type<InfoHudButton>& type);

    Ref<Node> tutorialGO;  ///< Draws the eye to the button until it is pressed.

    bool showButton() const override;
    void OnClick() override;
    void Hide() override;
    void ShowHint() override { ShowMarker(true); }
    void HideHint() override { ShowMarker(false); }

private:
    void ShowMarker(bool show);
};

/// Starts a mini-game over. A press only highlights it: the scene binds the request to `Hud::RestartClick`.
class RestartHudButton : public HudButton {
public:
    static void Describe(Type<RestartHudButton>& type);

    Ref<Controls::GamepadActionButtonDelayed> delayedButton;

    bool showButton() const override;
    void Show() override;
    void Hide() override;
};

/// Opens the pause menu.
class PauseHudButton : public HudButton {
public:
    bool showButton() const override;
    void OnUpdate() override { UpdateIcon(); }
    void OnClick() override;
};

}  // namespace Tarnwick::HUD
