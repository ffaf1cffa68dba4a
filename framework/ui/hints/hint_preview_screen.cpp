#include "framework/ui/hints/hint_preview_screen.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/ui/play_state.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace Tarnwick::Hints {

namespace {

constexpr double kGraceSeconds = 0.3;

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
        .Operation("Show", [](HintPreviewScreen& screen, bool withHint) { screen.Show(withHint); })
        .Operation("Hide", &HintPreviewScreen::Hide);
}

void HintPreviewScreen::Show(bool withHint) {
    hasHint = withHint;
    customAction = false;
    if (noHintImage) noHintImage->node().SetActive(!withHint);
    SetValue(0);
    Play::PushLayer(layer);
    isShowing_ = true;
    node().SetActive(true);
    duration.emplace(fillTimeMobile);
}

void HintPreviewScreen::Show(std::function<void()> done, std::function<void()> cancel) {
    showTime = Time::now();
    Show(true);
    onDone = std::move(done);
    onCancel = std::move(cancel);
    customAction = true;
}

void HintPreviewScreen::Hide() {
    isShowing_ = false;
    Play::PopLayer(layer);
    node().SetActive(false);
    if (!filled()) Answer(onCancel, cancelHintEvent);
}

void HintPreviewScreen::SetValue(float value) {
    bulbFill->fill = Clamp01(value);
    if (glows) glows->alpha = Clamp01(value);
}

void HintPreviewScreen::OnFrame() {
    if (!isShowing_) return;
    if (!held()) {
        if (Time::now() - showTime >= kGraceSeconds) Hide();
        return;
    }
    if (!hasHint) return;
    SetValue(duration->f());
    if (!filled()) return;
    Hide();
    Answer(onDone, openHintEvent);
}

bool HintPreviewScreen::held() const {
    const auto* input = Play::input();
    return input && (ControlsSettings::isGamePadKeyboard() ? input->IsDown(actionCommand) : input->MouseIsDown());
}

bool HintPreviewScreen::filled() const {
    return duration && duration->over();
}

void HintPreviewScreen::Answer(const std::function<void()>& callback, const Event<>& event) const {
    if (!customAction) {
        event();
    } else if (callback) {
        callback();
    }
}

}  // namespace Tarnwick::Hints
