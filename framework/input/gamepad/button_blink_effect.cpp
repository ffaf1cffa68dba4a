/*
 * Plays a timed fade on an image, a sprite or both. Click() activates the node and starts the
 * timer; each frame then takes the alpha from the curve until the timer ends and the node switches
 * itself off.
 */
#include "framework/input/gamepad/button_blink_effect.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"
#include "platform/ui/image.h"

namespace Tarnwick::Controls {

PLATFORM_TYPE(ButtonBlinkEffect, Component);

void ButtonBlinkEffect::Describe(Type<ButtonBlinkEffect>& type) {
    type.Field("time", &ButtonBlinkEffect::time)
        .Field("image", &ButtonBlinkEffect::image)
        .Field("spriteRenderer", &ButtonBlinkEffect::spriteRenderer)
        .Field("alphaCurve", &ButtonBlinkEffect::alphaCurve)
        .Field("baseColor", &ButtonBlinkEffect::baseColor)
        .Operation("Click", &ButtonBlinkEffect::Click);
}

void ButtonBlinkEffect::Click() {
    node().SetActive(true);
    // A click during a blink replaces the timer, so the blink starts again from the beginning.
    duration.emplace(time);
}

void ButtonBlinkEffect::OnFrame() {
    // With no timer set the node also hides, so one left active in the scene goes dark on its
    // first frame without a click.
    if (!duration || duration->over()) {
        node().SetActive(false);
        duration.reset();
        return;
    }
    Color color = baseColor;
    color.a = alphaCurve.Evaluate(duration->f());
    if (image) image->color = color;
    if (spriteRenderer) spriteRenderer->color = color;
}

}  // namespace Tarnwick::Controls
