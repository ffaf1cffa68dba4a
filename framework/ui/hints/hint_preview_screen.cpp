/*
 * Runs a bulb that must be held until full to confirm. Show starts it, OnFrame moves the value up
 * or down, and Hide ends it. Hide reports a cancel when the bulb is not full; OnFrame reports the
 * success itself after hiding. Answers go to the events or to the callbacks, depending on which
 * Show was called last.
 */
#include "framework/ui/hints/hint_preview_screen.h"

#include <algorithm>

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/ui/play_state.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace Tarnwick::Hints {

namespace {

/// How long a bulb without a hint shows its cross after a tap.
constexpr double kNoHintSeconds = 0.5;

}  // namespace

PLATFORM_TYPE(HintPreviewScreen, Component);

void HintPreviewScreen::Describe(Type<HintPreviewScreen>& type) {
    type.Field("glows", &HintPreviewScreen::glows)
        .Field("bulbFill", &HintPreviewScreen::bulbFill)
        .Field("layer", &HintPreviewScreen::layer)
        .Field("noHintImage", &HintPreviewScreen::noHintImage)
        .Field("openHintEvent", &HintPreviewScreen::openHintEvent)
        .Field("cancelHintEvent", &HintPreviewScreen::cancelHintEvent)
        .Field("actionCommand", &HintPreviewScreen::actionCommand)
        .Field("fillTimeMobile", &HintPreviewScreen::fillTimeMobile)
        .Field("drainTime", &HintPreviewScreen::drainTime)
        .Field("tapRise", &HintPreviewScreen::tapRise)
        .Operation("Show", [](HintPreviewScreen& screen, bool withHint) { screen.Show(withHint); })
        .Operation("Hide", &HintPreviewScreen::Hide);
}

void HintPreviewScreen::Show(bool withHint) {
    hasHint = withHint;
    // The overload with callbacks sets this to true after calling here, so its order of calls
    // matters.
    customAction = false;
    if (noHintImage) noHintImage->node().SetActive(!withHint);
    showTime = Time::now();
    rising = true;
    // Pressed again while it drains, it fills on from there.
    if (isShowing_) return;
    SetValue(0);
    // Reached once per showing, which keeps it paired with the single PopLayer in Hide.
    Play::PushLayer(layer);
    isShowing_ = true;
    node().SetActive(true);
}

void HintPreviewScreen::Show(std::function<void()> done, std::function<void()> cancel) {
    Show(true);
    onDone = std::move(done);
    onCancel = std::move(cancel);
    customAction = true;
}

void HintPreviewScreen::Hide() {
    if (!isShowing_) return;
    // Cleared before the answer goes out, so a callback that calls Hide again returns at once and
    // the layer is not popped twice.
    isShowing_ = false;
    Play::PopLayer(layer);
    node().SetActive(false);
    if (!filled()) Answer(onCancel, cancelHintEvent);
}

void HintPreviewScreen::SetValue(float value) {
    value_ = Clamp01(value);
    bulbFill->fill = value_;
    if (glows) glows->alpha = value_;
}

void HintPreviewScreen::OnFrame() {
    if (!isShowing_) return;
    if (!hasHint) {
        // The empty bulb stays for the minimum time and for as long as the button is held. Its
        // value is 0, so Hide then answers with a cancel.
        if (!held() && Time::now() - showTime >= kNoHintSeconds) Hide();
        return;
    }
    const float step = Time::delta();
    // With the default times a short tap rises to 0.45 in about 0.68 seconds, then drains in about
    // 0.36. The lower bound on the divisors keeps a time of 0 from dividing by zero.
    if (held() || (rising && value_ < tapRise)) {
        SetValue(value_ + step / std::max(fillTimeMobile, 1e-3f));
        if (!filled()) return;
        // Hidden before the answer, so the callback finds the layer popped and can show the bulb
        // anew without this call closing it.
        Hide();
        Answer(onDone, openHintEvent);
        return;
    }
    // Without this, the first step of draining would fall below tapRise and send the bulb up
    // again.
    rising = false;
    SetValue(value_ - step / std::max(drainTime, 1e-3f));
    if (value_ <= 0) Hide();
}

bool HintPreviewScreen::held() const {
    const auto* input = Play::input();
    return input && (ControlsSettings::isGamePadKeyboard() ? input->IsDown(actionCommand) : input->MouseIsDown());
}

void HintPreviewScreen::Answer(const std::function<void()>& callback, const Event<>& event) const {
    // The flag decides, not the callbacks: after a custom Show, a missing callback means silence,
    // not the event.
    if (!customAction) {
        event();
    } else if (callback) {
        callback();
    }
}

}  // namespace Tarnwick::Hints
