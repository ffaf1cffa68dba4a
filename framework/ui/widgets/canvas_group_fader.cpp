#include "framework/ui/widgets/canvas_group_fader.h"

#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"

namespace Tarnwick::UI {

PLATFORM_TYPE(CanvasGroupFader, Component);

void CanvasGroupFader::Describe(Type<CanvasGroupFader>& type) {
    type.Field("canvasGroup", &CanvasGroupFader::canvasGroup)
        .Field("showAlpha", &CanvasGroupFader::showAlpha)
        .Field("hideAlpha", &CanvasGroupFader::hideAlpha)
        .Field("springiness", &CanvasGroupFader::springiness)
        .Field("hideOnAwake", &CanvasGroupFader::hideOnAwake)
        .Field("showOnEnable", &CanvasGroupFader::showOnEnable)
        .Field("alwaysImmediate", &CanvasGroupFader::alwaysImmediate)
        .Operation("Show", [](CanvasGroupFader& fader) { fader.Show(); })
        .Operation("Hide", [](CanvasGroupFader& fader) { fader.Hide(); });
}

void CanvasGroupFader::Show(bool immediate) {
    FadeTo(showAlpha, immediate);
    AcceptInput(true);
}

void CanvasGroupFader::Hide(bool immediate) {
    FadeTo(hideAlpha, immediate);
    AcceptInput(false);
}

void CanvasGroupFader::OnLoaded() {
    if (!canvasGroup) canvasGroup = node().Get<CanvasGroup>();
    if (!canvasGroup) throw ContentError("a CanvasGroupFader needs a CanvasGroup");
}

void CanvasGroupFader::OnCreate() {
    if (hideOnAwake) Hide(true);
}

void CanvasGroupFader::OnEnable() {
    if (showOnEnable) Show();
}

void CanvasGroupFader::OnFrame() {
    if (canvasGroup->alpha == goalAlpha || alwaysImmediate) {
        setEnabled(false);
    } else {
        canvasGroup->alpha = Lerp(canvasGroup->alpha, goalAlpha, springiness * Time::delta());
    }
}

void CanvasGroupFader::FadeTo(float goal, bool immediate) {
    // A fade that already heads there goes on at its own pace, even when asked to be immediate.
    if (goalAlpha == goal) return;
    goalAlpha = goal;
    setEnabled(true);
    if (immediate || alwaysImmediate) canvasGroup->alpha = goal;
}

void CanvasGroupFader::AcceptInput(bool accept) {
    canvasGroup->interactable = accept;
    // A group that stays in sight, dimmed, still stands over what lies below: a press on one of its buttons is the
    // button's, even while it does nothing, and does not fall through to the stage.
    canvasGroup->blocksRaycasts = accept || hideAlpha > 0;
}

}  // namespace Tarnwick::UI
