/*
 * Shows a frame that stays up for a least time, then hides on request and reports to an optional
 * callback.
 */
#include "framework/ui/hud/controls_frame.h"

#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace Tarnwick::HUD {

namespace {

constexpr double kLeastSeconds = 3;

}  // namespace

PLATFORM_TYPE(ControlsFrame, Component);

void ControlsFrame::Describe(Type<ControlsFrame>& type) {
    type.Operation("Show", [](ControlsFrame& frame) { frame.Show(); })
        .Operation("Hide", &ControlsFrame::Hide)
        .Operation("OnClick", &ControlsFrame::OnClick);
}

void ControlsFrame::Show() {
    timeStart = Time::now();
    node().SetActive(true);
}

void ControlsFrame::Show(std::function<void(bool)> done) {
    onDone = std::move(done);
    Show();
}

void ControlsFrame::Hide() {
    node().SetActive(false);
}

void ControlsFrame::OnFrame() {
    for (const Key key : {Key::Return, Key::Space, Key::Escape}) {
        // Remembered, because a press lasts one frame and may come early: one made after 1 second
        // closes the frame just after 3.
        if (Input::key(key).pressed) hideClick = true;
    }
    if (!hideClick || Time::now() - timeStart <= kLeastSeconds) return;
    // Hides first, so that a callback which shows the frame again is not undone.
    Hide();
    if (onDone) onDone(true);
}

}  // namespace Tarnwick::HUD
