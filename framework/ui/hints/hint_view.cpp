/*
 * Opens and closes the hint popup, with the animator's flag as the one record of whether it is
 * open. LoadHint fills in the picture and the skip controls, Show takes the input layer and the
 * fader, and Hide gives both back. While it is open, CloseOnNextPress waits for a press that
 * should close it, and lets a press on the skip bulb run its course. The skip itself is handed to
 * onSkip.
 */
#include "framework/ui/hints/hint_view.h"

#include "framework/core/reference_helper.h"
#include "framework/input/controls_settings.h"
#include "framework/input/gamepad/gamepad_action_button_delayed.h"
#include "framework/input/input_controller_manager.h"
#include "framework/ui/hints/hint_preview_screen.h"
#include "framework/ui/play_state.h"
#include "framework/ui/widgets/fader.h"
#include "platform/animation/animator.h"
#include "platform/scene/type.h"
#include "platform/ui/image.h"

namespace Tarnwick::Hints {

namespace {

constexpr const char* kShow = "show";

UI::Fader* SceneFader() {
    const auto* registry = Components::ReferenceHelper::S();
    return registry ? registry->fader.get() : nullptr;
}

}  // namespace

PLATFORM_TYPE(HintView, Component);

void HintView::Describe(Type<HintView>& type) {
    type.Field("inputLayer", &HintView::inputLayer)
        .Field("animator", &HintView::animator)
        .Field("hintImage", &HintView::hintImage)
        .Field("skipArea", &HintView::skipArea)
        .Field("skipPreview", &HintView::skipPreview)
        .Field("skipGamePadButton", &HintView::skipGamePadButton)
        .Operation("Show", &HintView::Show)
        .Operation("Hide", &HintView::Hide)
        .Operation("FlipShow", &HintView::FlipShow)
        .Operation("SkipMinigame", &HintView::SkipMinigame)
        .Operation("SkipMinigameCancel", &HintView::SkipMinigameCancel)
        .Operation("Skip", &HintView::Skip);
}

bool HintView::showing() const {
    return animator->GetBool(kShow);
}

void HintView::Show() {
    // A second Show would push the layer twice and record the popup's own fader as one that was
    // there before.
    if (showing()) return;
    skipGamePadButton->onClick.AddOnce(this, &HintView::SkipMinigame);
    Play::PushLayer(inputLayer);
    if (UI::Fader* fader = SceneFader()) {
        faderWasShowing = fader->isShowing;
        fader->Show();
    }
    animator->SetBool(kShow, true);
    Start(CloseOnNextPress());
}

void HintView::Hide() {
    if (!showing()) return;
    Play::PopLayer(inputLayer);
    // Ends a waiting CloseOnNextPress when the popup is closed some other way, so that it cannot
    // close the next showing.
    StopAllRoutines();
    // A fader that was already showing when the popup opened is left on for whoever showed it.
    if (SceneFader() && !faderWasShowing) SceneFader()->Hide();
    animator->SetBool(kShow, false);
    skipArea->SetActive(false);
    skipGamePadButton->onClick.RemoveAll(this);
}

void HintView::FlipShow() {
    if (showing()) {
        Hide();
    } else {
        Show();
    }
}

void HintView::LoadHint(const Hint& hint) {
    // Kept as a copy, so SkipMinigameCancel can restore the skip controls without asking for the
    // hint again.
    lastHint = hint;
    hintImage->sprite = hint.sprite;
    skipArea->SetActive(hint.offersSkip());
    skipGamePadButton->isEnabled = hint.offersSkip();
}

void HintView::SkipMinigame() {
    if (showing() && skipArea->active()) skipPreview->Show(true);
}

void HintView::SkipMinigameCancel() {
    // Passes a copy because LoadHint assigns its argument to lastHint, and a reference into
    // lastHint would be assigned to itself.
    if (lastHint) LoadHint(Hint(*lastHint));
}

void HintView::Skip() {
    if (onSkip) onSkip();
}

Routine HintView::CloseOnNextPress() {
    // The lambdas below hold this and each other by reference, which works because the locals live
    // in the coroutine's frame across the waits.
    const Ref<Controls::InputControllerManager> input = Play::input();
    const auto keyWentDown = [&] {
        return ControlsSettings::isGamePadKeyboard() && input->AnySimpleKeyDown(inputLayer);
    };
    const auto pointerWentDown = [&] {
        // The bulb pushes its own layer, so a press counts on that layer as well as on the
        // popup's.
        return input->MouseIsClickDown() && Play::OnLayer(inputLayer | skipPreview->layer);
    };

    // Whatever opened the popup must not close it. Either device will do, as the player may change over meanwhile.
    co_await While([&] { return input->MouseIsDown() || keyWentDown(); });
    for (;;) {
        co_await Until([&] { return pointerWentDown() || keyWentDown(); });
        // A press on the skip holds its bulb: the popup stays while the bulb fills or drains, and after it has
        // drained, for the next press.
        co_await NextFrame();
        // The frame waited above gives the press time to open the bulb. Checked at once,
        // isShowing() could still be false and the popup would close under the skip.
        if (!skipPreview->isShowing()) break;
        co_await While([&] { return skipPreview->isShowing() || input->MouseIsDown(); });
    }
    // Closes on release, so the popup's layer stays pushed until the press is over.
    co_await While([&] { return input->MouseIsDown(); });
    Hide();
}

}  // namespace Tarnwick::Hints
