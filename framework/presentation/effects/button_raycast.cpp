/*
 * Gives scene objects a 2D area to test rays against, with one kind of button that pulses in size
 * and one that swaps sprites.
 */
#include "framework/presentation/effects/button_raycast.h"

#include "framework/core/utils/duration.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Tarnwick::Buttons {

PLATFORM_TYPE(RayTarget, Component);
PLATFORM_TYPE(ButtonRaycast, RayTarget);
PLATFORM_TYPE(ButtonRaycastSprites, RayTarget);

void RayTarget::Describe(Type<RayTarget>& type) {
    type.Field("collider", &RayTarget::collider);
}

bool RayTarget::CollidesWithRay(const Ray& ray, float distance) const {
    // The ray is followed for `distance` and the depth of that point is dropped, so the collider
    // is tested in the x-y plane only.
    return collider->Contains(Vec2(ray.PointAt(distance)));
}

void RayTarget::OnLoaded() {
    // A collider named in the scene wins over the node's own.
    if (!collider) collider = node().Get<Collider2D>();
}

void ButtonRaycast::Describe(Type<ButtonRaycast>& type) {
    type.Field("curve", &ButtonRaycast::curve)
        .Field("clickDuration", &ButtonRaycast::clickDuration)
        .Operation("Click", &ButtonRaycast::Click);
}

Routine ButtonRaycast::Pulse() {
    const Utils::Duration pulse(clickDuration);
    while (!pulse.over()) {
        // The curve's value is the scale itself, on all axes: 1.2 means 20 percent larger.
        node().setLocalScale(Vec3(curve.Evaluate(pulse.f())));
        co_await NextFrame();
    }
    // The last frame rarely falls on the curve's end, so the size is set back exactly.
    node().setLocalScale(Vec3(1));
}

void ButtonRaycastSprites::Describe(Type<ButtonRaycastSprites>& type) {
    type.Field("spriteRenderer", &ButtonRaycastSprites::spriteRenderer)
        .Field("normalSprite", &ButtonRaycastSprites::normalSprite)
        .Field("downSprite", &ButtonRaycastSprites::downSprite)
        .Operation("ClickDown", &ButtonRaycastSprites::ClickDown)
        .Operation("ClickUp", &ButtonRaycastSprites::ClickUp);
}

void ButtonRaycastSprites::ClickDown() {
    spriteRenderer->sprite = downSprite;
}

void ButtonRaycastSprites::ClickUp() {
    spriteRenderer->sprite = normalSprite;
}

void ButtonRaycastSprites::OnLoaded() {
    // Needed for the collider, which the base looks up.
    RayTarget::OnLoaded();
    if (!spriteRenderer) spriteRenderer = node().Get<SpriteRenderer>();
}

}  // namespace Tarnwick::Buttons
