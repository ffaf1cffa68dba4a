#pragma once

#include <functional>
#include <optional>

#include "framework/ui/hints/hint.h"

namespace Tarnwick::Hints {

/// The popup that shows a hint's picture until the next tap or key, and offers to skip the step.
class HintView : public Component {
public:
    static void Describe(Type<HintView>& type);

    InputLayer inputLayer = InputLayer::HintsPopup;
    Ref<Animator> animator;  ///< Its "show" is the popup's state.
    Ref<Image> hintImage;
    Ref<Node> skipArea;
    Ref<HintPreviewScreen> skipPreview;
    Ref<Controls::GamepadActionButtonDelayed> skipGamePadButton;
    std::function<void()> onSkip;

    bool showing() const;

    void Show();
    void Hide();
    void FlipShow();
    void LoadHint(const Hint& hint);
    void SkipMinigame();
    void SkipMinigameCancel();
    void Skip();

protected:
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine CloseOnNextPress();

    std::optional<Hint> lastHint;
    bool faderWasShowing = false;
};

}  // namespace Tarnwick::Hints
