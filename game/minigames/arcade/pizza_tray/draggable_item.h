#pragma once

#include "framework/core/declarations.h"
#include "framework/core/utils/min_max_value.h"
#include "platform/math/geometry.h"

namespace Platform {
class Collider;
class TweenPlayer;
}  // namespace Platform

namespace Vesk::MiniGames::PizzaTray {

/// Something on the tray that slides within its limits, and wobbles when it is only tapped.
class DraggableItem : public Component {
public:
    static void Describe(Type<DraggableItem>& type);

    Ref<Collider> collider;
    Ref<SpriteRenderer> spriteRenderer;
    float draggingScale = 1;  ///< has no effect
    bool locked = false;
    /// In the parent's space.
    Tarnwick::Utils::MinMaxValue limitX;
    Tarnwick::Utils::MinMaxValue limitY;
    Ref<TweenPlayer> clickTween;

    Vec3 offset{0};
    Time::Moment startDragTime;

    double dragTime() const { return Time::SecondsSince(startDragTime); }
    bool IsHit(const Ray& ray) const;

    void BeginDrag(Vec3 position);
    void BeginDrag() { BeginDrag(node().position()); }
    void Drag(Vec3 position);
    void DragDelta(Vec3 delta) { Drag(node().position() + delta); }
    void EndDrag();

private:
    Vec3 InParentSpace(Vec3 position) const;
};

}  // namespace Vesk::MiniGames::PizzaTray
