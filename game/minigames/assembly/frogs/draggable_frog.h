#pragma once

#include <vector>

#include "framework/core/declarations.h"
#include "framework/core/utils/min_max_value.h"
#include "framework/input/gamepad/selectable.h"
#include "platform/math/geometry.h"

namespace Platform {
class Collider2D;
}

namespace Vesk::MiniGames::Frogs {

/// A frog on its column of slots. It slides up and down, settles on the nearest slot, or hops to the next.
class DraggableFrog : public Component, public Tarnwick::Controls::ISelectable {
public:
    static void Describe(Type<DraggableFrog>& type);

    Ref<Collider2D> collider;
    std::vector<Ref<Node>> slots;  ///< in the order of hopping
    Ref<Node> winSlot;
    Ref<Node> item;  ///< the part that moves; a sibling of the slots
    bool locked = false;
    Ref<Tarnwick::UI::Selector> selectable;

    bool isDragging = false;
    bool animating = false;  ///< in mid-hop
    Tarnwick::Utils::MinMaxValue limitY;
    Vec3 offset{0};

    float winDistance() const;
    bool win() const;
    bool IsColliding(const Ray& ray) const;

    void BeginDrag(Vec3 position);
    /// For the pad, which has no grab point.
    void BeginDrag();
    void Drag(Vec3 position);
    void DragOffset(Vec3 delta);
    void EndDrag();
    void GoToNextSlot();

    void Select(bool value) override;
    void UpdateSelection();
    Node& transform() override { return node(); }
    bool isSelectable() const override { return true; }

protected:
    void OnCreate() override;

private:
    Vec3 InParentSpace(Vec3 position) const;
    void SetHeight(float y);
    std::size_t NearestSlot() const;
    /// Replaces the glide or hop that is under way.
    void Move(Routine routine);
    Routine GlideTo(Ref<Node> slot);
    Routine HopTo(Ref<Node> slot);

    RoutineHandle motion;
};

}  // namespace Vesk::MiniGames::Frogs
