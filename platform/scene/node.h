#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/math/vector.h"
#include "platform/scene/matcher.h"

namespace Platform {

class Component;
class Scene;
template <class T>
class Type;

/// A named place in a scene, with a pose, ordered children and components. Make one with `Scenes::CreateNode`.
class Node final : public Object {
public:
    static void Describe(Type<Node>& type);

    explicit Node(std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, as "Stage/Oak/Owl".
    std::string path(char separator = '/') const;
    /// Unique within the process; later nodes have higher ones.
    int id() const { return id_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    /// 0..31, for cameras' culling masks. In a scene file a node takes its parent's unless it names one.
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    /// The node's own flag.
    bool active() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Runs the hooks of everything below inside the call.
    void SetActive(bool active);

    // Hierarchy

    Scene* scene() const;
    /// Null for a root.
    Node* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    Node& root();
    /// A copy, so that the loop may change the hierarchy.
    std::vector<Node*> children() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// The child at "Arm/Hand", active or not; null when there is none.
    Node* FindChild(std::string_view path) const;
    /// True also for the node itself.
    bool IsBelow(const Node& ancestor) const;
    /// Makes this the last child of `parent`, or with null a root of its scene.
    void SetParent(Node* parent, bool keepWorldPose = true);
    int siblingIndex() const;
    /// Clamped to the siblings there are.
    void setSiblingIndex(int index);

    // Pose

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat rotation);
    Vec3 localEulerAngles() const { return ToEuler(localRotation_); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(FromEuler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale);
    /// The point in the parent from which the local position counts. Only the UI's layout moves it.
    Vec2 anchorOffset() const { return anchorOffset_; }
    void setAnchorOffset(Vec2 offset);

    Vec3 position() const { return localToWorld()[3]; }
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(FromEuler(degrees)); }
    /// The product of the scales from the root down.
    Vec3 worldScale() const;
    Vec3 right() const { return TransformDirection(kRight); }
    Vec3 up() const { return TransformDirection(kUp); }
    Vec3 forward() const { return TransformDirection(kForward); }

    const Mat4& localToWorld() const;
    /// Changes whenever the world pose may have; lets a service keep what it derived from the pose.
    std::uint32_t poseVersion() const;
    Vec3 TransformPoint(Vec3 local) const;
    /// An axis scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Directions are turned but not scaled.
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 InverseTransformDirection(Vec3 world) const;

    // Components. Searches go in hierarchy order, start with this node, and match base classes and interfaces.

    /// On an active node the component is created and enabled inside the call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    /// For a component whose fields must be set before its hooks run.
    Component& Add(std::unique_ptr<Component> component);
    std::vector<Component*> components() const;

    template <class T>
    T* Get() const {
        return static_cast<T*>(FirstHere(Matcher::For<T>()));
    }
    template <class T>
    std::vector<T*> GetAll() const {
        return Matcher::Typed<T>(AllHere(Matcher::For<T>()));
    }
    /// The node itself is searched even when it is inactive.
    template <class T>
    T* FindBelow(Search search = Search::Active) const {
        return static_cast<T*>(FirstBelow(Matcher::For<T>(), search));
    }
    template <class T>
    std::vector<T*> FindAllBelow(Search search = Search::Active) const {
        return Matcher::Typed<T>(AllBelow(Matcher::For<T>(), search));
    }
    template <class T>
    T* FindAbove(Search search = Search::Active) const {
        return static_cast<T*>(FirstAbove(Matcher::For<T>(), search));
    }

    // Life

    /// Copies this subtree, with its local pose and its components' described fields, to be the last child of `parent`
    /// or a root. References within the subtree lead into the copy; others are kept.
    Node& Clone(Node* parent = nullptr) const;
    /// At the end of the frame, or of the frame in which that much game time has passed.
    void Destroy(float afterSeconds = 0);
    void DestroyNow();

private:
    friend class Lifecycle;
    friend class Scene;

    void* FirstHere(Matcher& matcher) const;
    std::vector<void*> AllHere(Matcher& matcher) const;
    void* FirstBelow(Matcher& matcher, Search search) const;
    std::vector<void*> AllBelow(Matcher& matcher, Search search) const;
    void CollectBelow(Matcher& matcher, Search search, std::vector<void*>& matches) const;
    void* FirstAbove(Matcher& matcher, Search search) const;
    void InvalidatePose();
    std::unique_ptr<Node> Detach();

    std::string name_;
    std::string tag_;
    int id_;
    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool dying = false;

    Scene* scene_ = nullptr;  // set on a scene's hidden top node only
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    Vec2 anchorOffset_{0};
    mutable Mat4 localToWorld_{1};
    mutable std::uint32_t poseVersion_ = 0;
    mutable bool poseStale = true;
};

}  // namespace Platform
