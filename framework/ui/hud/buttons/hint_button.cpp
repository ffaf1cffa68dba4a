/*
 * Shows a hint button and a skip button while the scene's hint manager has something for them, and
 * passes a press on to hintPreviewScreen. OnUpdate checks the layer first, then lets UpdateIcon
 * choose between Show and Hide, which also set hasHint and swap the two sprites.
 * SkipMinigameButton narrows showButton, and its pointer press hands the screen a callback instead
 * of hasHint.
 */
#include "framework/ui/hud/buttons/hint_button.h"

#include "framework/core/reference_helper.h"
#include "framework/input/controls_settings.h"
#include "framework/ui/hints/hint_manager.h"
#include "framework/ui/hints/hint_preview_screen.h"
#include "framework/ui/play_state.h"
#include "platform/scene/type.h"

namespace Tarnwick::HUD {

namespace {

Hints::HintManager* SceneHints() {
    const auto* registry = Components::ReferenceHelper::S();
    return registry ? registry->hintManager.get() : nullptr;
}

}  // namespace

PLATFORM_TYPE(HintButton, HudButton);
PLATFORM_TYPE(SkipMinigameButton, HintButton);

void HintButton::Describe(Type<HintButton>& type) {
    type.Field("hintSprite", &HintButton::hintSprite)
        .Field("noHintSprite", &HintButton::noHintSprite)
        .Field("hintPreviewScreen", &HintButton::hintPreviewScreen)
        .Field("visibleLayer", &HintButton::visibleLayer);
}

bool HintButton::showButton() const {
    return SceneHints() && SceneHints()->hasHint();
}

void HintButton::OnUpdate() {
    if (Play::OnLayer(visibleLayer)) {
        UpdateIcon();
    } else {
        // Off its layer the node is switched off without Hide, so hasHint and the sprites keep
        // their last state.
        node().SetActive(false);
    }
}

void HintButton::Show() {
    HudButton::Show();
    setHasHint(true);
}

void HintButton::Hide() {
    HudButton::Hide();
    setHasHint(false);
}

void HintButton::OnInputEvent(InputLayer layer, ActionCommand command) {
    if (command == actionCommand && ControlsSettings::isGamePadKeyboard() &&
        Controls::InputByLayerHelper::Contains(visibleLayer, layer)) {
        hintPreviewScreen->Show(hasHint);
    }
}

void HintButton::OnMouseDown() {
    if (Play::OnLayer(visibleLayer)) hintPreviewScreen->Show(hasHint);
}

void HintButton::setHasHint(bool value) {
    hasHint = value;
    if (hintSprite) hintSprite->SetActive(value);
    if (noHintSprite) noHintSprite->SetActive(!value);
}

bool SkipMinigameButton::showButton() const {
    // The base test must come first: it proves that the manager exists before it is dereferenced.
    return HintButton::showButton() && SceneHints()->hasSkipMinigame();
}

void SkipMinigameButton::OnMouseDown() {
    if (!Play::OnLayer(visibleLayer)) return;
    Log::Info("SkipMinigameButton.OnMouseDown");
    // Looks the manager up anew when called, so the callback keeps no pointer to one that may have
    // gone by then.
    const auto skip = [] {
        if (SceneHints()) SceneHints()->OnSkip();
    };
    hintPreviewScreen->Show(skip, nullptr);
}

}  // namespace Tarnwick::HUD
