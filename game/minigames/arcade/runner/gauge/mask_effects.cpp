/*
 * Two short effects that run as routines, one step a frame, and drive a node's scale and its
 * material values from elapsed time. MaskFlash fades and hides its image, and MaskGoal follows a
 * scale curve.
 */
#include "game/minigames/arcade/runner/gauge/mask_effects.h"

#include "framework/core/utils/duration.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"
#include "platform/ui/image.h"

namespace Vesk::MiniGames::Runner {

using Tarnwick::Utils::Duration;

namespace {
constexpr float kFlashSeconds = 0.5f;
}

PLATFORM_TYPE(MaskFlash, Component);
PLATFORM_TYPE(MaskGoal, Component);

void MaskFlash::Describe(Type<MaskFlash>& type) {
    type.Field("flash", &MaskFlash::flash)
        .Field("startScale", &MaskFlash::startScale)
        .Field("endScale", &MaskFlash::endScale);
}

Routine MaskFlash::Flash() {
    flash->node().SetActive(true);
    for (const Duration time(kFlashSeconds); !time.over();) {
        // Both values fall from 1 towards 0: after 0.25 of the 0.5 seconds they stand at 0.5.
        flash->material.SetFloat("_Value", 1 - time.f());
        flash->material.SetFloat("_Alpha", 1 - time.f());
        node().setLocalScale(Vec3(Lerp(startScale, endScale, time.f())));
        co_await NextFrame();
    }
    // The loop can end before a frame shows the full fade, so the image is switched off outright.
    flash->node().SetActive(false);
}

void MaskGoal::Describe(Type<MaskGoal>& type) {
    type.Field("image", &MaskGoal::image)
        .Field("sclaeCurve", &MaskGoal::sclaeCurve)
        .Field("duration", &MaskGoal::duration);
}

Routine MaskGoal::Pulse() {
    for (const Duration time(duration); !time.over();) {
        Show(time.f());
        co_await NextFrame();
    }
    // Show gets no call once the time is over, so the closing look is left to NormalMode.
    NormalMode();
}

void MaskGoal::Show(float progress) {
    node().setLocalScale(Vec3(sclaeCurve.Evaluate(progress)));
    image->material.SetFloat("_Value", 1 - progress);
}

}  // namespace Vesk::MiniGames::Runner
