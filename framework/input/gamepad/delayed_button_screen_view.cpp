/*
 * Shows the progress of a hold button while a hold runs. The button's click and unclick events
 * show and hide the node, and each frame in between copies the held fraction to the fill and the
 * optional glow.
 */
#include "framework/input/gamepad/delayed_button_screen_view.h"

#include "framework/input/controls_settings.h"
#include "framework/input/gamepad/gamepad_action_button_delayed.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace Tarnwick::Controls {

PLATFORM_TYPE(DelayedButtonScreenView, Component);

void DelayedButtonScreenView::Describe(Type<DelayedButtonScreenView>& type) {
    type.Field("canvasGroup", &DelayedButtonScreenView::canvasGroup)
        .Field("glows", &DelayedButtonScreenView::glows)
        .Field("fill", &DelayedButtonScreenView::fill)
        .Field("delayedButton", &DelayedButtonScreenView::delayedButton)
        .Operation("Show", &DelayedButtonScreenView::Show)
        .Operation("Hide", &DelayedButtonScreenView::Hide)
        .Operation("SetValue", &DelayedButtonScreenView::SetValue);
}

void DelayedButtonScreenView::OnCreate() {
    // The handlers are attached at creation and kept while the node is hidden, since the click
    // event is what brings it back.
    delayedButton->onClick.Add(this, &DelayedButtonScreenView::Show);
    delayedButton->onUnClick.Add(this, &DelayedButtonScreenView::Hide);
    Hide();
}

void DelayedButtonScreenView::OnFrame() {
    // Under touch or mouse play the fill keeps its last value, because the button is not read.
    if (ControlsSettings::isGamePadKeyboard()) SetValue(delayedButton->f());
}

void DelayedButtonScreenView::Show() {
    // Clearing the fill before the node is activated keeps the previous hold's progress from
    // showing at the start of a new one.
    SetValue(0);
    canvasGroup->alpha = 1;
    node().SetActive(true);
}

void DelayedButtonScreenView::Hide() {
    node().SetActive(false);
}

void DelayedButtonScreenView::SetValue(float value) {
    fill->fill = value;
    if (glows) glows->alpha = value;
}

}  // namespace Tarnwick::Controls
