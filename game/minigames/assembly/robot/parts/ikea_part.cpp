/*
 * Maintains the tree of parts, applies the rules for what may sit where, and moves the nodes. The
 * first frame builds the tree from the scene; after that a drag runs through BeginDrag, Drag and
 * EndDrag, which seats the part on its new parent. Between these, OnFrame eases a part towards the
 * marker that positioner() selects. The part tree is held in parentPart and childrenParts, apart
 * from the node hierarchy, so code that moves a part has to keep the two in step.
 */
#include "game/minigames/assembly/robot/parts/ikea_part.h"

#include <algorithm>

#include "game/minigames/assembly/robot/ikea_level.h"
#include "game/minigames/assembly/robot/optional_scenery.h"
#include "game/minigames/assembly/robot/parts/container.h"
#include "game/minigames/assembly/robot/parts/ikea_part_position.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::Parts {
namespace {

constexpr float kCarryDepth = 10;
// The rates are multiplied by the frame time. At 60 frames a second, a dragged part closes 20/60,
// a third, of the remaining gap each frame, and a posed one 5/60, a twelfth.
constexpr float kFollowRate = 20;
constexpr float kPoseRate = 5;
constexpr float kScaleTolerance = 0.01f;

}  // namespace

PLATFORM_TYPE(IkeaPart, Component);
PLATFORM_TYPE(WorkArea, IkeaPart);
PLATFORM_TYPE(PartHome, IkeaPart);

void Connection::Describe(Type<Connection>& type) {
    type.Field("parent", &Connection::parent)
        .Field("grandparent", &Connection::grandparent)
        .Field("collider", &Connection::collider)
        .Field("selectionGO", &Connection::selectionGO);
}

void IkeaPart::Describe(Type<IkeaPart>& type) {
    type.Field("partId", &IkeaPart::partId)
        .Field("partHome", &IkeaPart::partHome)
        .Field("draggable", &IkeaPart::draggable)
        .Field("dragChild", &IkeaPart::dragChild)
        .Field("dragAsCursor", &IkeaPart::dragAsCursor)
        .Field("collisionPoints", &IkeaPart::collisionPoints)
        .Field("canConnectTo", &IkeaPart::canConnectTo)
        .Field("correctlyConnected", &IkeaPart::correctlyConnected)
        .Field("selectionGO", &IkeaPart::selectionGO)
        .Field("dragPriority", &IkeaPart::dragPriority)
        .Field("containers", &IkeaPart::containers)
        .Field("dragPositioner", &IkeaPart::dragPositioner)
        .Field("collider", &IkeaPart::collider)
        .Field("connectionColliders", &IkeaPart::connectionColliders)
        .ShortForm("partId");
}

void IkeaPart::OnLoaded() {
    if (!collider) collider = node().Get<Collider2D>();
}

// Each part adds itself to its parent here, so a parent's childrenParts may still be incomplete
// when its own Init runs. Init comes last because overrides read parentPart.
void IkeaPart::OnFirstFrame() {
    // Only markers on direct children are collected.
    for (const Node* child : node().children()) {
        if (auto* marker = child->Get<IkeaPartPosition>()) positions.push_back(marker);
    }
    if (const Node* above = node().parent()) parentPart = above->FindAbove<IkeaPart>();
    if (parentPart) parentPart->AddChild(*this);
    ShowIfSet(selectionGO, false);
    Init();
}

void IkeaPart::Init() {
    onChange();
}

// The tree

bool IkeaPart::onWorkArea() const {
    return parentPart && parentPart->onWorkArea();
}

// A part without a parent has depth 0, so a peg hole on a body that stands on a topmost work area
// has depth 2.
int IkeaPart::connectionDepth() const {
    return parentPart ? parentPart->connectionDepth() + 1 : 0;
}

bool IkeaPart::InParentHierarchy(const IkeaPart* part) const {
    return parentPart && (parentPart == part || parentPart->InParentHierarchy(part));
}

IkeaPart* IkeaPart::currentItem() const {
    return childrenParts.empty() ? nullptr : childrenParts.front().get();
}

bool IkeaPart::gameOn() const {
    return ikeaLevel && ikeaLevel->gameOn();
}

void IkeaPart::AddChild(IkeaPart& child) {
    childrenParts.push_back(&child);
}

void IkeaPart::AttachChild(Controls::IDraggable& item) {
    AddChild(dynamic_cast<IkeaPart&>(item));
    onAttachChild();
}

void IkeaPart::DetachChild(Controls::IDraggable& item) {
    std::erase(childrenParts, dynamic_cast<IkeaPart*>(&item));
    onDetachChild();
}

// Skipping an excluded part also skips everything below it. Handlers must not add or remove
// children of a part whose list is being walked.
void IkeaPart::PropagateChangeEvent(const std::vector<const IkeaPart*>& exclude) {
    onChange();
    for (IkeaPart* child : childrenParts) {
        if (std::ranges::count(exclude, child) == 0) child->PropagateChangeEvent(exclude);
    }
}

// The rules

bool IkeaPart::CanConnect(Controls::IDraggable& dragging) const {
    const auto* part = dynamic_cast<const IkeaPart*>(&dragging);
    // A slot takes a part only if it stands on the work area or is a home, has no child at all
    // yet, and has its id listed by the dragged part.
    return (onWorkArea() || isPartHome()) && part && !currentItem() && part->Lists(*this);
}

bool IkeaPart::Lists(const IkeaPart& other) const {
    return std::ranges::count(canConnectTo, other.partId) > 0;
}

bool IkeaPart::CanBeInContainer(const Container* container) const {
    return std::ranges::count(containers, container, &Ref<Container>::get) > 0;
}

// One misplaced descendant is enough to fail the whole branch. With no ids in correctlyConnected,
// the part itself passes even without a parent.
bool IkeaPart::inPlace() const {
    if (!std::ranges::all_of(childrenParts, &IkeaPart::inPlace)) return false;
    return correctlyConnected.empty() || (parentPart && std::ranges::count(correctlyConnected, parentPart->partId) > 0);
}

// Clears the flags of the descendants but not of this part. A second call returns at once, so
// children attached after the first are not reached.
void IkeaPart::LockChildren() {
    if (childrenLocked) return;
    for (IkeaPart* child : childrenParts) {
        child->draggable = child->dragChild = false;
        child->LockChildren();
    }
    childrenLocked = true;
}

// Picking

bool IkeaPart::IsColliding(const Ray& ray) const {
    const Collider2D* shape = GetCollider();
    // Only the ray's origin is tested, as a point against a flat shape; its direction plays no
    // part.
    return shape && shape->Contains(ray.origin);
}

// The highlight is looked up for the present parent. Deselect a part before it changes parent, or
// the highlight of the old place may stay on.
void IkeaPart::Select(bool value) {
    isSelected = value;
    ShowIfSet(GetSelectGO(parentPart), value);
    onSelect(value);
}

// An exact parent match wins over a grandparent match, whatever their order in the list, because
// the first loop finishes before the second begins. The grandparent entries let one connection
// serve several slots of the same owner.
const Connection* IkeaPart::GetConnection(const IkeaPart* parent) const {
    if (!parent) return nullptr;
    for (const Connection& connection : connectionColliders) {
        if (connection.parent == parent) return &connection;
    }
    if (!parent->parentPart) return nullptr;
    for (const Connection& connection : connectionColliders) {
        if (connection.grandparent == parent->parentPart) return &connection;
    }
    return nullptr;
}

// A connection may leave out its collider; the part's own shape is then used.
Collider2D* IkeaPart::GetCollider() const {
    const Connection* connection = GetConnection(parentPart);
    return connection && connection->collider ? connection->collider : collider;
}

Node* IkeaPart::GetSelectGO(const IkeaPart* parent) const {
    const Connection* connection = GetConnection(parent);
    return connection && connection->selectionGO ? connection->selectionGO : selectionGO;
}

void IkeaPart::SimulateConnect(const IkeaPart* parent, bool show) const {
    ShowIfSet(GetSelectGO(parent), show);
}

// Hides the highlights of the connections only; the part's own selectionGO is left as it is.
void IkeaPart::ClearSimulation() const {
    for (const Connection& connection : connectionColliders) ShowIfSet(connection.selectionGO, false);
}

// Dragging

void IkeaPart::BeginDrag(Vec3 position) {
    isDragging = true;
    if (dragAsCursor) {
        node().setPosition(position + kForward * kCarryDepth);
    } else {
        // Keeps the grip where the part was picked up. With the part at x = 5 and the pointer at 3
        // the offset is 2, so moving the pointer to 7 draws the part towards 9.
        dragOffset = node().position() - position;
    }
    onBeginDrag(position);
}

void IkeaPart::Drag(Vec3 position, Controls::IDragSlot* slot) {
    node().setPosition(Lerp(node().position(), position + dragOffset, Time::delta() * kFollowRate));
    onDrag(position, slot);
}

void IkeaPart::EndDrag(Controls::IDragSlot* slot) {
    // A part that belongs to a container goes back there when dropped on nothing, before partHome
    // or the former parent is considered.
    if (!slot && !containers.empty()) {
        containers.front()->PutDraggable(*this);
        onEndDrag(nullptr);
        return;
    }
    auto* goal = dynamic_cast<IkeaPart*>(slot);
    // Without a home it returns to the parent it still remembers. With neither, it stays where it
    // was let go.
    if (!goal) goal = partHome ? partHome : parentPart;
    if (goal) SitOn(*goal);
    // Must come before the posing, since positioner() would otherwise still choose the drag marker
    // over the new seat's.
    isDragging = false;
    PoseIfImmediate();
    onEndDrag(goal);
}

// Does not take the part out of its former parent's childrenParts. DetachChild has to be called on
// that parent first, or a part that returns to the same slot is listed there twice.
void IkeaPart::SitOn(IkeaPart& slot) {
    node().SetParent(&slot.node());
    parentPart = &slot;
    slot.Select(false);
    slot.AttachChild(*this);
    onChange();
}

// Interactions

void IkeaPart::DoInteraction(IkeaPart* part) {
    if (part) {
        // The marker is sought on the other part and its ancestors, so that part decides where
        // this one goes during the interaction.
        interactionPositioner = GetPositioner(part, *this);
        if (interactionPositioner) PoseIfImmediate();
    }
    onInteraction(part);
}

void IkeaPart::DoInteractionEnd(IkeaPart*) {
    ClearInteraction();
}

void IkeaPart::ClearInteraction() {
    interactionPositioner = nullptr;
    interacting = false;
}

// Posing

IkeaPartPosition* IkeaPart::positioner() const {
    if (interactionPositioner) return interactionPositioner;
    return isDragging ? dragPositioner.get() : GetPositioner(parentPart, *this);
}

IkeaPartPosition* IkeaPart::GetPositioner(const IkeaPart* owner, const IkeaPart& part) {
    // Markers of the owner are tried before those of its ancestors, so a slot can override a pose
    // that the part above it gives.
    for (; owner; owner = owner->parentPart) {
        for (IkeaPartPosition* marker : owner->positions) {
            if (marker->HasPart(part)) return marker;
        }
    }
    return nullptr;
}

Vec3 IkeaPart::desiredPosition() const {
    return positioner()->node().position();
}

Vec3 IkeaPart::desiredScale() const {
    return positioner()->node().worldScale();
}

Quat IkeaPart::desiredRotation() const {
    return positioner()->node().rotation();
}

void IkeaPart::OnFrame() {
    if (positioner()) Pose(Time::delta() * kPoseRate);
}

void IkeaPart::PoseIfImmediate() {
    // A fraction of 1 covers the whole distance in one step.
    if (const auto* marker = positioner(); marker && marker->immediate) Pose(1);
}

// Position, scale, rotation and layer are switched separately by the marker. OnFrame comes through
// here, so onSetLayer is raised again on each frame while such a marker is in force.
void IkeaPart::Pose(float fraction) {
    const IkeaPartPosition& marker = *positioner();
    if (marker.updatePosition) node().setPosition(Lerp(node().position(), desiredPosition(), fraction));
    if (marker.updateScale) PoseScale(fraction);
    if (marker.updateRotation) node().setRotation(Lerp(node().rotation(), desiredRotation(), fraction));
    if (marker.setLayer) onSetLayer(marker.layer);
}

void IkeaPart::PoseScale(float fraction) {
    const Vec3 goal = desiredScale();
    // Close enough is left alone, which spares the detaching and reattaching below on each frame.
    // A uniform scale of 0.995 against a goal of 1 is about 0.0087 away and stays; 0.99 is about
    // 0.017 away and is eased further.
    if (glm::distance(node().worldScale(), goal) <= kScaleTolerance) return;
    // Only a root's own scale is its scale in the world.
    Node* parent = node().parent();
    node().SetParent(nullptr);
    node().setLocalScale(Lerp(node().localScale(), goal, fraction));
    node().SetParent(parent);
}

}  // namespace Vesk::MiniGames::Ikea::Parts
