/*
 * Fades the hotspot button's icon in and out as hintsMan allows. Updates call Show or Hide again
 * and again, and FadeIcon starts a fade only when isShowing changes.
 */
#include "framework/ui/hud/buttons/show_hotspots_button.h"

#include <algorithm>

#include "framework/core/utils/duration.h"
#include "framework/ui/hud/hot_spots_hints_man.h"
#include "platform/scene/type.h"
#include "platform/ui/image.h"

namespace Tarnwick::HUD {

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

PLATFORM_TYPE(ShowHotspotsButton, HudButton);

void ShowHotspotsButton::Describe(Type<ShowHotspotsButton>& type) {
    type.Field("hintsMan", &ShowHotspotsButton::hintsMan)
        .Field("icon", &ShowHotspotsButton::icon)
        .Field("alpha", &ShowHotspotsButton::alpha);
}

bool ShowHotspotsButton::showButton() const {
    return hintsMan && hintsMan->showButton();
}

void ShowHotspotsButton::FadeIcon(bool show) {
    if (isShowing == show) return;
    isShowing = show;
    icon->raycastTarget = show;  // unseen, it must not take taps from the scene
    fade.Stop();
    fade = Start(Fade());
}

Routine ShowHotspotsButton::Fade() {
    for (const Utils::Duration progress(kFadeSeconds); !progress.over();) {
        const float current = icon->color.a;
        // Starts from the present alpha, so a reversed fade does not jump. With alpha 0.5 and the
        // icon at 0.2, a fade-out holds 0.2 until progress passes 0.6, then falls.
        icon->color = kWhite.WithAlpha(isShowing ? std::max(current, progress.f() * alpha)
                                                 : std::min(current, (1 - progress.f()) * alpha));
        co_await NextFrame();
    }
    // The last frame may stop short of the end, so the final value is set exactly.
    icon->color.a = isShowing ? alpha : 0;
}

}  // namespace Tarnwick::HUD
