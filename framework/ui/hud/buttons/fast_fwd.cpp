/*
 * Speeds up the game's time while a button is held. OnDown and OnRelease only set the goal and
 * switch the clip, and OnUpdate eases the global time scale towards that goal each frame. It also
 * fades the button in or out when the input device changes.
 */
#include "framework/ui/hud/buttons/fast_fwd.h"

#include "framework/core/reference_helper.h"
#include "framework/input/controls_settings.h"
#include "framework/ui/widgets/canvas_group_fader.h"
#include "platform/clips/puppet.h"
#include "platform/scene/type.h"

namespace Tarnwick::HUD {

namespace {

constexpr float kFastSpeed = 3;

}  // namespace

PLATFORM_TYPE(FastFwd, HudButton);

void FastFwd::Describe(Type<FastFwd>& type) {
    type.Field("springiness", &FastFwd::springiness)
        .Field("clip", &FastFwd::clip)
        .Operation("OnDown", &FastFwd::OnDown)
        .Operation("OnRelease", &FastFwd::OnRelease);
}

bool FastFwd::showButton() const {
    return ControlsSettings::isTouchMouse();
}

void FastFwd::OnUpdate() {
    if (!Components::ReferenceHelper::S()) return;
    // Compares with the last known state, so the fader is called on a change and not in each
    // frame.
    if (showButton() != buttonShowing) {
        buttonShowing = !buttonShowing;
        if (buttonShowing) {
            buttonFader->Show();
        } else {
            buttonFader->Hide();
        }
    }
    if (!ControlsSettings::isTouchMouse() && Time::scale() > 1) goalSpeed = 1;
    // The menu may have stopped time in this very frame, whose own time still runs.
    if (Time::scale() == 0) return;
    // With a springiness of 5 and a frame of 0.02 seconds, a tenth of the gap closes: from 1
    // towards 3 the scale goes to 1.2, then 1.38. From 0 it would lift the scale and restart
    // stopped time.
    Time::setScale(Lerp(Time::scale(), goalSpeed, springiness * Time::delta()));
}

void FastFwd::OnDown() {
    if (!ControlsSettings::isTouchMouse()) return;
    setEnabled(true);
    goalSpeed = Components::ReferenceHelper::S() ? kFastSpeed : 1;
    clip->node().SetActive(true);
    clip->Play();
}

void FastFwd::OnRelease() {
    // Not tied to touch or mouse, so a release still ends the speed-up after a change of device.
    goalSpeed = 1;
    clip->node().SetActive(false);
}

}  // namespace Tarnwick::HUD
