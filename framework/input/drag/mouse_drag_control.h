#pragma once

#include <vector>

#include "framework/input/drag/draggable.h"
#include "framework/ui/cursor/cursorable.h"

namespace Platform {
class Camera;
}

namespace Tarnwick::Controls {

/// Lets the pointer pick a piece, drag it over slots and let it go. A subclass supplies the pieces and the slots;
/// both lists are searched in order and the first hit wins.
class MouseDragControl : public Component, public HUD::ICursorable {
public:
    PLATFORM_MEMBER_ENUM(State, Idle, Dragging);

    static void Describe(Type<MouseDragControl>& type);

    Ref<Camera> cam;
    float positionZ = 10;  ///< How far in front of the camera the pointer is taken to be.
    bool hover = false;    ///< The pointer is over a piece that can be picked.

    ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }

    virtual std::vector<IDraggable*> draggables() const { return {}; }
    virtual std::vector<IDragSlot*> slots() const { return {}; }
    /// The pointer's place in the world.
    virtual Vec3 position() const;
    /// While false the control is frozen, even in the middle of a drag.
    virtual bool controlsEnabled() const;

    void ChangeState(State next);

protected:
    void OnFrame() override;
    virtual void UpdateIdle();
    virtual void UpdateDragging();
    virtual void EnterState(State entered);
    virtual void ExitState(State left);

    Ray PointerRay() const;

    Ref<IDraggable> dragging;
    State state = State::Idle;

private:
    IDragSlot* SlotUnderPointer() const;
};

}  // namespace Tarnwick::Controls
