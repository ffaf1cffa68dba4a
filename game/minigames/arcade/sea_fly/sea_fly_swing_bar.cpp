/*
 * Turns the pointer's drag or the stick into a slider position, and that position into the `state`
 * on which `SeaFlyControl` acts. Each frame either pushes, when the bar is outside the middle
 * zone, or rests. The stick moves the bar only by easing it, so its push starts once the bar has
 * got far enough.
 */
#include "game/minigames/arcade/sea_fly/sea_fly_swing_bar.h"

#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"
#include "platform/time/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/widgets/slider.h"

namespace Vesk::MiniGames::SeaFly {
namespace {

constexpr float kMiddle = 0.5f;
constexpr float kPushUp = 0.6f;
constexpr float kPushDown = 0.4f;
constexpr float kStickAtRest = 0.1f;
constexpr float kSpringiness = 5;

}  // namespace

using namespace Tarnwick::Controls;
using State = SeaFlyControl::State;

PLATFORM_TYPE(SeaFlySwingBar, Component);

void SeaFlySwingBar::Describe(Type<SeaFlySwingBar>& type) {
    type.Field("canvasGroup", &SeaFlySwingBar::canvasGroup)
        .Field("slider", &SeaFlySwingBar::slider)
        .Field("canSwing", &SeaFlySwingBar::canSwing)
        .Field("seaFly", &SeaFlySwingBar::seaFly)
        .Field("audioTrigger", &SeaFlySwingBar::audioTrigger);
}

float SeaFlySwingBar::value() const {
    return slider->value() - kMiddle;
}

void SeaFlySwingBar::OnFirstFrame() {
    slider->setValue(kMiddle);
}

void SeaFlySwingBar::OnFrame() {
    canvasGroup->alpha = Lerp(canvasGroup->alpha, isActive() ? 1 : 0, kSpringiness * Time::delta());
    if (!isActive()) return Rest(State::Off);

    if (ControlsSettings::isTouchMouse()) {
        if (!MiniGamePointer::MouseIsDown()) return Rest(State::Idle);
        // `Rest` would ease the bar back to the middle while the pointer still holds it, so only
        // the state changes here.
        if (!Push()) seaFly->state = State::Idle;
        return;
    }
    const float y = SeaFlyControl::stickY();
    if (std::abs(y) < kStickAtRest) return Rest(State::Idle);
    // A stick at 1 leads the bar to 1, and one at -0.5 to 0.25. Until the eased bar leaves the
    // middle zone, `Push` leaves the state as it was.
    EaseTo(kMiddle + kMiddle * y);
    Push();
}

void SeaFlySwingBar::EaseTo(float goal) {
    slider->setValue(Lerp(slider->value(), goal, kSpringiness * Time::delta()));
}

void SeaFlySwingBar::Rest(State state) {
    seaFly->state = state;
    EaseTo(kMiddle);
}

bool SeaFlySwingBar::Push() {
    const float bar = slider->value();
    // Both limits belong to the middle: 0.4 and 0.6 do not push yet.
    if (bar >= kPushDown && bar <= kPushUp) return false;
    const State push = bar > kPushUp ? State::ClickUp : State::ClickDown;
    // The exchange stores the new state and yields the old one, so the sound marks a change of
    // push and does not restart in each frame of a held one.
    if (std::exchange(seaFly->state, push) != push && audioTrigger) audioTrigger->Play();
    return true;
}

}  // namespace Vesk::MiniGames::SeaFly
