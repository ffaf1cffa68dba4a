/*
 * Eases colours toward a goal and puts itself to sleep on arrival. `Show` and `Hide` set the goal
 * through `FadeTo`, which enables the component; `OnFrame` then steps the sprite and the image
 * until neither moves, and disables it again. `isShowing` tells what was last asked for, not
 * whether the fade is done.
 */
#include "framework/ui/widgets/fader.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"
#include "platform/ui/image.h"

namespace Tarnwick::UI {

namespace {

constexpr float kArrivedSquared = 1e-10f;

float SquaredDistance(Color a, Color b) {
    const Vec4 difference{a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
    return glm::dot(difference, difference);
}

}  // namespace

PLATFORM_TYPE(Fader, Component);

void Fader::Describe(Type<Fader>& type) {
    type.Field("sprite", &Fader::sprite)
        .Field("image", &Fader::image)
        .Field("showColor", &Fader::showColor)
        .Field("hideColor", &Fader::hideColor)
        .Field("springiness", &Fader::springiness)
        .Operation("Show", [](Fader& fader) { fader.Show(); })
        .Operation("Hide", [](Fader& fader) { fader.Hide(); })
        .Operation("ShowButtton", &Fader::ShowButtton)
        .Operation("HideButton", &Fader::HideButton);
}

void Fader::Show(bool immediate) {
    if (sprite) sprite->setEnabled(true);
    if (image) image->setEnabled(true);
    FadeTo(showColor, immediate);
    isShowing = true;
}

void Fader::Hide(bool immediate) {
    FadeTo(hideColor, immediate);
    isShowing = false;
}

void Fader::OnCreate() {
    Hide(true);
}

void Fader::OnFrame() {
    const bool spriteMoved = sprite && Step(sprite->color);
    // Both steps are taken before the test; inside one `||` a moving sprite would keep the image
    // from being stepped.
    const bool imageMoved = image && Step(image->color);
    if (spriteMoved || imageMoved) return;

    setEnabled(false);
    // Only a fully transparent goal switches the renderers off as well; `Show` switches them on
    // again.
    if (goalColor.a != 0) return;
    if (sprite) sprite->setEnabled(false);
    if (image) image->setEnabled(false);
}

void Fader::FadeTo(Color goal, bool immediate) {
    if (!sprite && !image) return;
    goalColor = goal;
    setEnabled(true);
    if (immediate && sprite) sprite->color = goal;
    if (immediate && image) image->color = goal;
}

bool Fader::Step(Color& color) const {
    if (SquaredDistance(color, goalColor) < kArrivedSquared) return false;
    // Each frame covers a share of what is left, so the fade slows toward its goal: springiness 5
    // and a frame of 0.02 seconds give 0.1, and a distance of 1 shrinks to 0.9, then 0.81.
    color = Lerp(color, goalColor, springiness * Time::delta());
    return true;
}

}  // namespace Tarnwick::UI
