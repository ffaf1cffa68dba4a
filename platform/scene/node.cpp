/*
 * Keeps the node tree and its world poses, and hands changes of activity and lifetime to
 * `Lifecycle`. A scene's roots hang below a hidden top node: code that must reach it follows
 * `parent_`, while code that must stop at the roots calls `parent()`. Pose setters store the local
 * value and mark the subtree stale; `localToWorld` recomputes a matrix when it is next read,
 * ancestors first. Searches return `void*` that the matcher has already cast to the wanted type,
 * which the header's templates turn back into typed pointers.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

int NextId() {
    static int last = 0;
    return ++last;
}

}  // namespace

PLATFORM_TYPE(Node, Object);

void Node::Describe(Type<Node>& type) {
    type.Operation("SetActive", &Node::SetActive);
}

Node::Node(std::string name) : name_(std::move(name)), id_(NextId()) {}
// Defined here because the header only declares `Component`, and deleting the owned components
// needs the whole class.
Node::~Node() = default;

std::string Node::path(char separator) const {
    return parent() ? parent()->path(separator) + separator + name_ : name_;
}

void Node::SetActive(bool active) {
    // The flag is stored before `Refresh` runs, and setting the value it already has runs nothing.
    if (active != std::exchange(active_, active)) Lifecycle::current().Refresh(*this);
}

Scene* Node::scene() const {
    return parent_ ? parent_->scene() : scene_;
}
Node& Node::root() {
    return parent() ? parent()->root() : *this;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> children(children_.size());
    std::ranges::transform(children_, children.begin(), &std::unique_ptr<Node>::get);
    return children;
}

Node* Node::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children_) {
        // Siblings may share a name: if the first "Arm" has no "Hand", the search for "Arm/Hand"
        // goes on to the next "Arm".
        if (child->name_ != path.substr(0, slash)) continue;
        if (Node* found = slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

bool Node::IsBelow(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsBelow(ancestor));
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
    if (destroyed() || (parent && parent->destroyed())) return;
    if (!parent) parent = &scene()->top();
    if (parent == parent_) return;
    // Also refuses the node itself, since `IsBelow` counts it. A cycle would leave the subtree
    // owning itself.
    if (parent->IsBelow(*this)) throw std::logic_error(path() + " cannot become its own descendant");

    // Read while the old parent is still linked, because all three are worked out through
    // `parent_`.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    // The offset counted from a point in the old parent. `oldPosition` already includes it, so a
    // kept world pose loses nothing.
    setAnchorOffset(Vec2(0));
    Lifecycle::Attach(Detach(), *parent);
    if (keepWorldPose) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        const Vec3 inherited = parent->worldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent of 2 becomes a local 3. Under a parent scaled to 0
            // no value could restore it, so the local scale stays.
            if (inherited[axis] != 0) localScale_[axis] = oldScale[axis] / inherited[axis];
        }
        // `localScale_` was written directly, without the setter that would mark the pose stale.
        InvalidatePose();
    }
    Lifecycle::current().Refresh(*this);
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    Node* parent = parent_;
    if (!parent) return;
    // `Detach` clears `parent_`, hence the saved copy. The index is clamped after removal: of
    // three siblings, the first moved to 5 lands at 2, the last place.
    auto self = Detach();
    parent_ = parent;
    parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->childCount()), std::move(self));
}

// Needs a parent. Ownership of the whole subtree passes to the caller, and dropping the result
// destroys it.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    auto self = std::move(*place);
    std::exchange(parent_, nullptr)->children_.erase(place);
    return self;
}

void Node::setLocalPosition(Vec3 position) {
    if (position != std::exchange(localPosition_, position)) InvalidatePose();
}

void Node::setAnchorOffset(Vec2 offset) {
    if (offset != std::exchange(anchorOffset_, offset)) InvalidatePose();
}

void Node::setLocalRotation(Quat rotation) {
    if (rotation != std::exchange(localRotation_, rotation)) InvalidatePose();
}

void Node::setLocalScale(Vec3 scale) {
    if (scale != std::exchange(localScale_, scale)) InvalidatePose();
}

void Node::setPosition(Vec3 position) {
    // `localToWorld` adds the anchor offset, so it is taken off here: 25 in the parent with an
    // offset of 10 is stored as 15.
    setLocalPosition((parent_ ? parent_->InverseTransformPoint(position) : position) - Vec3(anchorOffset_, 0));
}
Quat Node::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}
void Node::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? Inverse(parent_->rotation()) * rotation : rotation);
}
Vec3 Node::worldScale() const {
    // Multiplied axis by axis without regard to rotation, so below a turned, unevenly scaled
    // parent it can differ from the scale in the matrix.
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

// Refreshing a node refreshes its ancestors too, so no fresh node ever lies below a stale one.
// `InvalidatePose` relies on that when it stops early.
const Mat4& Node::localToWorld() const {
    if (std::exchange(poseStale, false)) {
        Mat4 local = glm::mat4_cast(localRotation_);
        // Scaling the columns of the rotation makes the scale act first, then the rotation, then
        // the translation.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
        local[3] = Vec4(localPosition_ + Vec3(anchorOffset_, 0), 1);
        localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
        ++poseVersion_;
    }
    return localToWorld_;
}

std::uint32_t Node::poseVersion() const {
    // Brings a pending change into the count first. Several changes between two reads count as
    // one.
    localToWorld();
    return poseVersion_;
}

void Node::InvalidatePose() {
    // Everything below a stale node is stale already.
    if (std::exchange(poseStale, true)) return;
    for (const auto& child : children_) child->InvalidatePose();
}

Vec3 Node::TransformPoint(Vec3 local) const {
    return localToWorld() * Vec4(local, 1);
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    // Undoes the poses from the root down, each in the order translation, rotation, scale, which
    // needs no matrix inverse.
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 local = Inverse(localRotation_) * (inParent - Vec3(anchorOffset_, 0) - localPosition_);
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
    return local;
}

Vec3 Node::TransformDirection(Vec3 local) const {
    return rotation() * local;
}
Vec3 Node::InverseTransformDirection(Vec3 world) const {
    return Inverse(rotation()) * world;
}

Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = Lifecycle::Attach(std::move(component), *this);
    Lifecycle::current().Refresh(added);
    return added;
}

std::vector<Component*> Node::components() const {
    return GetAll<Component>();
}

void* Node::FirstHere(Matcher& matcher) const {
    for (const auto& component : components_) {
        if (void* match = matcher(*component)) return match;
    }
    return nullptr;
}

std::vector<void*> Node::AllHere(Matcher& matcher) const {
    std::vector<void*> matches;
    for (const auto& component : components_) {
        if (void* match = matcher(*component)) matches.push_back(match);
    }
    return matches;
}

void* Node::FirstBelow(Matcher& matcher, Search search) const {
    if (void* match = FirstHere(matcher)) return match;
    for (const auto& child : children_) {
        // Tests the child's own flag, not `activeInHierarchy_`, so a search started inside an
        // inactive branch still finds what is there.
        if (!child->active_ && search == Search::Active) continue;
        if (void* match = child->FirstBelow(matcher, search)) return match;
    }
    return nullptr;
}

std::vector<void*> Node::AllBelow(Matcher& matcher, Search search) const {
    std::vector<void*> matches;
    CollectBelow(matcher, search, matches);
    return matches;
}

void Node::CollectBelow(Matcher& matcher, Search search, std::vector<void*>& matches) const {
    for (const auto& component : components_) {
        if (void* match = matcher(*component)) matches.push_back(match);
    }
    for (const auto& child : children_) {
        if (child->active_ || search == Search::IncludeInactive) child->CollectBelow(matcher, search, matches);
    }
}

void* Node::FirstAbove(Matcher& matcher, Search search) const {
    for (const Node* node = this; node; node = node->parent_) {
        // An inactive ancestor is passed over, but the climb goes on above it.
        if (node != this && !node->active_ && search == Search::Active) continue;
        if (void* match = node->FirstHere(matcher)) return match;
    }
    return nullptr;
}

Node& Node::Clone(Node* parent) const {
    // Without a parent the copy goes to the active scene, which need not be the scene of this
    // node.
    return SceneBuilder::Copy(*this, parent ? *parent : Scenes::active().top());
}
void Node::Destroy(float afterSeconds) {
    Lifecycle::current().DestroyLater(*this, afterSeconds);
}
void Node::DestroyNow() {
    Lifecycle::current().Destroy(*this);
}

}  // namespace Platform
