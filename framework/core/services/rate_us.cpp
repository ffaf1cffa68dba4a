/*
 * Fades in a panel that asks for a rating and holds the game paused until it is answered. ShowWait
 * leads to Show after a delay, and No and Continue lead to Hide. A stored preference, written by
 * Yes, keeps the panel from showing again.
 */
#include "framework/core/services/rate_us.h"

#include "framework/core/pauser.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/type.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/widgets/button.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kRateKey = "Rate";
constexpr double kDelay = 2;
constexpr float kFadeSeconds = 0.2f;

// Unpausing sets the time scale to 1, whatever it was before the pause.
void PauseGame(bool paused) {
    Time::setScale(paused ? 0 : 1);
    Utils::Pauser::Pause(paused);
}

}  // namespace

void RateUs::Describe(Type<RateUs>& type) {
    type.Field("Fader", &RateUs::Fader)
        .Field("yesButton", &RateUs::yesButton)
        .Field("NoButton", &RateUs::NoButton)
        .Field("continueButton", &RateUs::continueButton)
        .Operation("ShowWait", &RateUs::ShowWait)
        .Operation("Yes", &RateUs::Yes)
        .Operation("No", &RateUs::No)
        .Operation("Continue", &RateUs::Continue)
        .Operation("RequestReview", &RateUs::RequestReview);
}
PLATFORM_TYPE(RateUs, Component);

void RateUs::OnCreate() {
    continueButton->node().SetActive(false);
    yesButton->node().SetActive(true);
    NoButton->node().SetActive(true);
}

Routine RateUs::ShowWait() {
    co_await Seconds(kDelay);
    Show();
}

void RateUs::Yes() {
    // Show tests just for the key's presence, so the value itself is not read here. No stores
    // nothing, so the question can come back.
    Prefs::SetString(kRateKey, "yes");
}

void RateUs::Show() {
    if (Prefs::Has(kRateKey)) return;
    FadeTo(true);
    UiEvents::Get().Select(&yesButton->node());
}

void RateUs::Hide() {
    // The game resumes at once, while the panel is still fading out.
    PauseGame(false);
    FadeTo(false);
}

void RateUs::FadeTo(bool shown) {
    // A fade-in that ended after an early "no" would pause the game behind a hidden panel.
    Tween::StopAll(Fader->node());
    // Input and the pause change when the fade ends: the panel cannot be clicked while it fades
    // in, and the game runs on until then.
    Tween::Field(*Fader, &CanvasGroup::alpha, shown ? 1 : 0, kFadeSeconds).Then([panel = Fader, shown] {
        panel->blocksRaycasts = panel->interactable = shown;
        if (shown) PauseGame(true);
    });
}

}  // namespace Tarnwick
