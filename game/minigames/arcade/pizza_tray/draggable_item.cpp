/*
 * Moves one tray item with a pointer or stick, in the parent's space and within two limits.
 * BeginDrag records the grip, Drag applies it to each new position, and EndDrag tells a tap from a
 * drag by time alone.
 */
#include "game/minigames/arcade/pizza_tray/draggable_item.h"

#include "framework/input/controls_settings.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"
#include "platform/tween/tween_player.h"

namespace Vesk::MiniGames::PizzaTray {
namespace {

constexpr float kRayLength = 10000;
constexpr double kTapSeconds = 0.3;

}  // namespace

PLATFORM_TYPE(DraggableItem, Component);

void DraggableItem::Describe(Type<DraggableItem>& type) {
    type.Field("collider", &DraggableItem::collider)
        .Field("spriteRenderer", &DraggableItem::spriteRenderer)
        .Field("draggingScale", &DraggableItem::draggingScale)
        .Field("locked", &DraggableItem::locked)
        .Field("limitX", &DraggableItem::limitX)
        .Field("limitY", &DraggableItem::limitY)
        .Field("clickTween", &DraggableItem::clickTween);
}

bool DraggableItem::IsHit(const Ray& ray) const {
    return collider->Raycast(ray, kRayLength).has_value();
}

void DraggableItem::BeginDrag(Vec3 position) {
    Log::Info("Drag");
    // Keeps the gap between the item and the point where it was gripped, so it does not jump to
    // the pointer. With the item at x 3 and the grip at x 1 the offset is 2, and a pointer at x 4
    // then asks for x 6.
    offset = node().localPosition() - InParentSpace(position);
    Drag(position);
    startDragTime = Time::Moment::Now();
}

void DraggableItem::Drag(Vec3 position) {
    const Vec3 wanted = InParentSpace(position) + offset;
    limitX.setVal(wanted.x);
    limitY.setVal(wanted.y);
    // Reads the values back from the limits, and leaves the depth as it was.
    node().setLocalPosition({limitX.val(), limitY.val(), node().localPosition().z});
}

void DraggableItem::EndDrag() {
    Log::Info("End Drag");
    if (Tarnwick::Controls::ControlsSettings::isGamePadKeyboard()) return;
    // With the limit at 0.3 seconds, a hold of 0.2 restarts the tween and one of 0.3 does not,
    // however far the item moved.
    if (clickTween && dragTime() < kTapSeconds) clickTween->Restart();
}

Vec3 DraggableItem::InParentSpace(Vec3 position) const {
    return node().parent() ? node().parent()->InverseTransformPoint(position) : position;
}

}  // namespace Vesk::MiniGames::PizzaTray
