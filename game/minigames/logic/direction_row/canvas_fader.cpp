/*
 * Fades a canvas group by writing its alpha once a frame, and switches its input only when the
 * fade has run to its end.
 */
#include "game/minigames/logic/direction_row/canvas_fader.h"

#include "framework/core/utils/duration.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DragonButtons {

PLATFORM_TYPE(CanvasFader, Component);

void CanvasFader::Describe(Type<CanvasFader>& type) {
    type.Field("canvasGroup", &CanvasFader::canvasGroup)
        .Field("timer", &CanvasFader::timer)
        .Field("ShouldBeOnAtAwake", &CanvasFader::ShouldBeOnAtAwake)
        .Operation("Show", &CanvasFader::Show)
        .Operation("Hide", &CanvasFader::Hide);
}

void CanvasFader::Restart(bool show) {
    // Without this, an earlier fade would go on writing alpha against the new one. The new fade
    // starts from fully hidden or fully shown, not from the current alpha.
    StopAllRoutines();
    Start(Fade(show));
}

Routine CanvasFader::Fade(bool show) {
    for (const Tarnwick::Utils::Duration fade(timer); !fade.over();) {
        canvasGroup->alpha = show ? fade.f() : 1 - fade.f();
        co_await NextFrame();
    }
    // The loop ends without drawing the last step, so the exact end value is set here.
    canvasGroup->alpha = show ? 1 : 0;
    canvasGroup->interactable = show;
    canvasGroup->blocksRaycasts = show;
}

}  // namespace Vesk::MiniGames::DragonButtons
