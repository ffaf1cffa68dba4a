/*
 * Runs a two-state drag, Idle and Dragging, from the pointer's ray and buttons. While idle, each
 * frame looks for the first free piece under the pointer, and a click on it starts the drag. While
 * dragging, the piece gets the pointer's world position and the slot below it until the button is
 * released. Taking the piece out of its slot and offering it to a new one happen on entering and
 * leaving Dragging, so state changes must go through ChangeState().
 */
#include "framework/input/drag/mouse_drag_control.h"

#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Tarnwick::Controls {

PLATFORM_TYPE(MouseDragControl, Component);

void MouseDragControl::Describe(Type<MouseDragControl>& type) {
    type.Field("cam", &MouseDragControl::cam).Field("positionZ", &MouseDragControl::positionZ);
}

ActionCommand MouseDragControl::getCursorCommand() const {
    if (!controlsEnabled()) return ActionCommand::NONE;
    if (state == State::Dragging) return ActionCommand::HIDDEN;
    return hover ? ActionCommand::USE : ActionCommand::NONE;
}

Vec3 MouseDragControl::position() const {
    return cam->ScreenToWorldPoint(Vec3(Vec2(MiniGamePointer::mousePosition()), positionZ));
}

bool MouseDragControl::controlsEnabled() const {
    return ControlsSettings::isTouchMouse();
}

Ray MouseDragControl::PointerRay() const {
    return cam->ScreenPointToRay(Vec2(MiniGamePointer::mousePosition()));
}

void MouseDragControl::ChangeState(State next) {
    // The exit step runs while the old state is still set, and the enter step after the new one
    // is. Passing the current state is not filtered out: it runs both steps again.
    ExitState(state);
    state = next;
    EnterState(next);
}

void MouseDragControl::OnFrame() {
    // Hover is rebuilt each frame and set only by the idle search, so it is false during a drag
    // and while the controls are off.
    hover = false;
    if (!controlsEnabled()) return;
    if (state == State::Idle) {
        UpdateIdle();
    } else {
        UpdateDragging();
    }
}

void MouseDragControl::UpdateIdle() {
    const Ray ray = PointerRay();
    for (IDraggable* piece : draggables()) {
        if (piece->isLocked() || !piece->IsColliding(ray)) continue;
        hover = true;
        if (MiniGamePointer::MouseIsClickDown()) {
            // The piece that was hit may hand over another one, which may be locked even though
            // locked pieces are skipped above. That is why the drag steps have a locked branch.
            dragging = piece->GetDraggable();
            if (dragging) ChangeState(State::Dragging);
        }
        // The first piece hit ends the search even when it hands over nothing, so a click never
        // falls through to a piece later in the list.
        return;
    }
}

void MouseDragControl::UpdateDragging() {
    // Release is tested before movement, so the frame of release makes no last Drag() call and
    // goes straight to the drop.
    if (MiniGamePointer::MouseIsClickUp() || !dragging) {
        ChangeState(State::Idle);
    } else if (dragging->isLocked()) {
        dragging->DragLocked(position());
    } else {
        dragging->Drag(position(), SlotUnderPointer());
    }
}

void MouseDragControl::EnterState(State entered) {
    if (entered != State::Dragging || !dragging) return;
    if (dragging->isLocked()) {
        dragging->BeginDragLocked(position());
        return;
    }
    // The piece leaves its slot before its drag begins, so that slot can count as free when the
    // piece is dropped back.
    for (IDragSlot* slot : slots()) {
        if (slot->currentItem() != dragging) continue;
        slot->DetachChild(*dragging);
        break;
    }
    dragging->BeginDrag(position());
}

void MouseDragControl::ExitState(State left) {
    if (left != State::Dragging || !dragging) return;
    if (dragging->isLocked()) {
        dragging->EndDragLocked();
        return;
    }
    IDragSlot* slot = SlotUnderPointer();
    // The piece learns of a slot only if that slot accepts it; a miss and a refusal both arrive as
    // null. Attaching to the slot is not done here.
    dragging->EndDrag(slot && slot->CanConnect(*dragging) ? slot : nullptr);
    dragging = nullptr;
}

IDragSlot* MouseDragControl::SlotUnderPointer() const {
    const Ray ray = PointerRay();
    // The dragged piece follows the pointer, so if it is also a slot it could be found under the
    // pointer and be offered to itself.
    const auto* draggedSlot = dynamic_cast<const IDragSlot*>(dragging.get());  // A piece may be a slot too.
    for (IDragSlot* slot : slots()) {
        if (slot != draggedSlot && slot->IsColliding(ray)) return slot;
    }
    return nullptr;
}

}  // namespace Tarnwick::Controls
