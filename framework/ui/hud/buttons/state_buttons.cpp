/*
 * Ties the back, info, restart and pause buttons to flags of the active timeline states. Their
 * showButton overrides read the flags, and the click handlers run the base highlight before
 * passing the request to the HUD. They use hud without a test, so Init must have run before a
 * click.
 */
#include "framework/ui/hud/buttons/state_buttons.h"

#include "framework/input/gamepad/gamepad_action_button_delayed.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/ui/hud/hud.h"
#include "framework/ui/play_state.h"
#include "platform/scene/type.h"

namespace Tarnwick::HUD {

using PnC::States::TimelineState;

PLATFORM_TYPE(BackHudButton, HudButton);
PLATFORM_TYPE(InfoHudButton, HudButton);
PLATFORM_TYPE(RestartHudButton, HudButton);
PLATFORM_TYPE(PauseHudButton, HudButton);

bool BackHudButton::showButton() const {
    return Play::AnyState(&TimelineState::showBackButton);
}

void BackHudButton::OnClick() {
    HudButton::OnClick();
    hud->BackClick();
}

void InfoHudButton::Describe(Type<InfoHudButton>& type) {
    type.Field("tutorialGO", &InfoHudButton::tutorialGO);
}

bool InfoHudButton::showButton() const {
    return Play::AnyState(&TimelineState::showInfoButton);
}

void InfoHudButton::OnClick() {
    HudButton::OnClick();
    hud->InfoClick();
    ShowMarker(false);
}

void InfoHudButton::Hide() {
    HudButton::Hide();
    ShowMarker(false);
}

void InfoHudButton::ShowMarker(bool show) {
    // The info button's ShowHint and HideHint come here and leave shouldShowHint alone, so they do
    // not start the base tutorial.
    if (tutorialGO) tutorialGO->SetActive(show);
}

void RestartHudButton::Describe(Type<RestartHudButton>& type) {
    type.Field("delayedButton", &RestartHudButton::delayedButton);
}

bool RestartHudButton::showButton() const {
    return Play::AnyState(&TimelineState::showRestartButton);
}

void RestartHudButton::Show() {
    HudButton::Show();
    // Kept in step with visibility, so delayedButton is disabled again when Hide runs.
    if (delayedButton) delayedButton->isEnabled = true;
}

void RestartHudButton::Hide() {
    HudButton::Hide();
    if (delayedButton) delayedButton->isEnabled = false;
}

bool PauseHudButton::showButton() const {
    // All active states must allow pausing, while one is enough for the other three. With two
    // states active and one flag set, back would show but pause would not.
    return HudButton::showButton() && Play::EveryState(&TimelineState::showPauseButton);
}

void PauseHudButton::OnClick() {
    HudButton::OnClick();
    hud->MenuClick();
}

}  // namespace Tarnwick::HUD
