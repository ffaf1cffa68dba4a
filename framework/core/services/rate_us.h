#pragma once

#include "framework/core/prelude.h"

namespace Platform {
class Button;
class CanvasGroup;
}  // namespace Platform

namespace Tarnwick {

/// Pauses the game to ask whether the player likes it. After a "yes" it never asks again.
class RateUs : public Component {
public:
    static void Describe(Type<RateUs>& type);

    Ref<CanvasGroup> Fader;
    Ref<Button> yesButton;
    Ref<Button> NoButton;
    Ref<Button> continueButton;

    /// Shows the prompt after a short while.
    Routine ShowWait();
    /// Leaves the panel open, for the scene to thank the player on.
    void Yes();
    void No() { Hide(); }
    void Continue() { Hide(); }
    /// There is no store to send the player to.
    void RequestReview() {}

protected:
    void OnCreate() override;

private:
    void Show();
    void Hide();
    void FadeTo(bool shown);
};

}  // namespace Tarnwick
