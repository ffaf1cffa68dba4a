#pragma once

#include "framework/core/prelude.h"
#include "platform/math/curve.h"
#include "platform/math/geometry.h"

namespace Platform {
class Collider2D;
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace Tarnwick::Buttons {

/// A button in the scene that a mini-game itself tests against the pointer's ray.
class RayTarget : public Component {
public:
    static void Describe(Type<RayTarget>& type);

    /// Unset: the one on this node.
    Ref<Collider2D> collider;

    /// Whether the collider holds the x and y of the point that far along the ray.
    bool CollidesWithRay(const Ray& ray, float distance = 0) const;

protected:
    void OnLoaded() override;
};

/// Pulses when it is clicked. Its scale at rest is 1.
class ButtonRaycast : public RayTarget {
public:
    static void Describe(Type<ButtonRaycast>& type);

    /// The scale over the course of the pulse.
    Curve curve;
    float clickDuration = 0;  // seconds

    void Click() { Start(Pulse()); }

private:
    Routine Pulse();
};

/// Shows another picture while it is held.
class ButtonRaycastSprites : public RayTarget {
public:
    static void Describe(Type<ButtonRaycastSprites>& type);

    /// Unset: the one on this node.
    Ref<SpriteRenderer> spriteRenderer;
    Asset<Sprite> normalSprite;
    Asset<Sprite> downSprite;

    void ClickDown();
    void ClickUp();

protected:
    void OnLoaded() override;
    void OnCreate() override { ClickUp(); }
};

}  // namespace Tarnwick::Buttons
