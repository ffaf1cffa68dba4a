#pragma once

#include "framework/ui/hud/buttons/hud_button.h"

namespace Tarnwick::HUD {

/// Brings up the bulb that, held until full, opens the current hint.
class HintButton : public HudButton {
public:
    static void Describe(Type<HintButton>& type);

    Ref<Node> hintSprite;
    Ref<Node> noHintSprite;
    Ref<Hints::HintPreviewScreen> hintPreviewScreen;
    InputLayer visibleLayer = InputLayer::None;

    bool showButton() const override;
    void OnUpdate() override;
    void Show() override;
    void Hide() override;
    void OnInputEvent(InputLayer layer, ActionCommand command) override;
    void OnMouseDown() override;

private:
    void setHasHint(bool value);

    bool hasHint = false;
};

/// Brings up the bulb that, held until full, skips the current hint's mini-game.
class SkipMinigameButton : public HintButton {
public:
    bool showButton() const override;
    void OnMouseDown() override;
};

}  // namespace Tarnwick::HUD
