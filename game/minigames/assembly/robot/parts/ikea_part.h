#pragma once

#include <string>
#include <vector>

#include "framework/input/drag/draggable.h"
#include "framework/input/gamepad/selectable.h"
#include "game/minigames/assembly/robot/control_state.h"
#include "game/minigames/assembly/robot/forward.h"

namespace Vesk::MiniGames::Ikea::Parts {

/// A part's pick shape and highlight for one place where it can sit.
struct Connection {
    static void Describe(Type<Connection>& type);

    Ref<IkeaPart> parent;
    Ref<IkeaPart> grandparent;
    Ref<Collider2D> collider;
    Ref<Node> selectionGO;
};

/// A piece of the robot, a tool, or a place where one can go. Parts form a tree that starts as the scene's hierarchy.
class IkeaPart : public Component,
                 public Controls::ISelectable,
                 public Controls::IDragSlot,
                 public Controls::IDraggable {
public:
    static void Describe(Type<IkeaPart>& type);

    /// The kind that the connection rules compare.
    std::string partId;
    /// Where it returns when it is dropped on nothing.
    Ref<IkeaPart> partHome;
    bool draggable = false;
    bool dragChild = false;     ///< picking it takes its first child instead
    bool dragAsCursor = false;  ///< it is carried exactly on the pointer
    /// Further points that look for a slot while it is dragged.
    std::vector<Ref<Node>> collisionPoints;
    /// The ids of the parts that it may be dropped on.
    std::vector<std::string> canConnectTo;
    /// The ids of the parents on which it is in place; empty for any.
    std::vector<std::string> correctlyConnected;
    Ref<Node> selectionGO;
    int dragPriority = 0;  ///< higher is picked first
    /// The first of them takes it back.
    std::vector<Ref<Container>> containers;
    Ref<IkeaPartPosition> dragPositioner;
    /// The node's own unless set.
    Ref<Collider2D> collider;
    std::vector<Connection> connectionColliders;

    Event<> onChange;
    Event<> onAttachChild;
    Event<> onDetachChild;
    Event<IkeaPart*> onInteraction;
    Event<Vec3> onBeginDrag;
    Event<Vec3, Controls::IDragSlot*> onDrag;
    Event<Controls::IDragSlot*> onEndDrag;
    Event<bool> onSelect;
    Event<int> onSetLayer;

    /// Its renderer is playing something that the puzzle waits for.
    bool interacting = false;
    Ref<IkeaPart> parentPart;
    std::vector<Ref<IkeaPart>> childrenParts;
    Ref<IkeaLevel> ikeaLevel;
    std::vector<Ref<IkeaPartPosition>> positions;
    Ref<IkeaPartPosition> interactionPositioner;
    bool isDragging = false;
    bool isSelected = false;
    Vec3 dragOffset{0};
    bool childrenLocked = false;

    // The tree

    virtual bool onWorkArea() const;
    virtual bool isPartHome() const { return false; }
    virtual int connectionDepth() const;
    bool InParentHierarchy(const IkeaPart* part) const;
    IkeaPart* currentItem() const override;
    Controls::IDragSlot* slot() const override { return parentPart; }
    bool gameOn() const;

    /// The parent when it is of that kind, else null.
    template <class Kind>
    Kind* parentAs() const {
        return dynamic_cast<Kind*>(parentPart.get());
    }
    template <class Kind>
    std::vector<Kind*> childrenOfKind() const {
        std::vector<Kind*> found;
        for (IkeaPart* child : childrenParts) {
            if (auto* match = dynamic_cast<Kind*>(child)) found.push_back(match);
        }
        return found;
    }

    virtual void Init();
    void AddChild(IkeaPart& child);
    void AttachChild(Controls::IDraggable& item) override;
    void DetachChild(Controls::IDraggable& item) override;
    void PropagateChangeEvent(const std::vector<const IkeaPart*>& exclude = {});

    // The rules

    bool CanConnect(Controls::IDraggable& dragging) const override;
    /// Whether it lists the other's id among those it may go on.
    bool Lists(const IkeaPart& other) const;
    bool CanBeInContainer(const Container* container) const;
    virtual bool inPlace() const;
    bool isLocked() const override { return !draggable && !dragChild; }
    /// Freezes everything below it, once.
    void LockChildren();

    // Picking

    Node& transform() override { return node(); }
    bool isSelectable() const override { return GetCollider() != nullptr; }
    bool IsColliding(const Ray& ray) const override;
    void Select(bool value) override;
    const Connection* GetConnection(const IkeaPart* parent) const;
    Collider2D* GetCollider() const;
    virtual Node* GetSelectGO(const IkeaPart* parent) const;
    /// Previews how it would sit on `parent`.
    void SimulateConnect(const IkeaPart* parent, bool show) const;
    void ClearSimulation() const;

    // Dragging

    IkeaPart* GetDraggable() override { return dragChild ? currentItem() : this; }
    void BeginDrag(Vec3 position) override;
    void Drag(Vec3 position, Controls::IDragSlot* slot) override;
    void EndDrag(Controls::IDragSlot* slot) override;
    void BeginDragLocked(Vec3) override {}
    void DragLocked(Vec3) override {}
    void EndDragLocked() override {}

    // Interactions. The other part may be null.

    virtual bool hasInteraction() const { return false; }
    virtual bool HasToolInteraction(const Tool&) const { return false; }
    /// The state that the controls resume after an interaction of this part.
    virtual ControlState postInteractionState() const { return ControlState::Panel; }
    virtual void DoInteraction(IkeaPart* part);
    virtual void DoInteractionEnd(IkeaPart* part);
    void ClearInteraction();

    // Posing

    /// The pose marker in force; null when the part just stays where it is.
    IkeaPartPosition* positioner() const;
    /// The nearest marker for `part` at or above `owner`.
    static IkeaPartPosition* GetPositioner(const IkeaPart* owner, const IkeaPart& part);
    // These three need a marker in force.
    Vec3 desiredPosition() const;
    Vec3 desiredScale() const;
    Quat desiredRotation() const;

protected:
    void OnLoaded() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void SitOn(IkeaPart& slot);
    void Pose(float fraction);
    void PoseScale(float fraction);
    void PoseIfImmediate();
};

/// The floor on which the robot is built. Only what stands on it takes other parts.
class WorkArea : public IkeaPart {
public:
    bool onWorkArea() const override { return true; }
};

/// The place where a loose part or a tool rests.
class PartHome : public IkeaPart {
public:
    bool isPartHome() const override { return true; }
};

}  // namespace Vesk::MiniGames::Ikea::Parts
