#pragma once

#include <functional>
#include <limits>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/scene/scenes.h"

// Paths, searches and switches over the scene's nodes.
namespace Tarnwick::Utils {

using NodeFilter = std::function<bool(Node&)>;

/// Unlike the engine's searches, these include inactive nodes unless told otherwise.
namespace ComponentExtension {

inline constexpr int kWholeHeight = std::numeric_limits<int>::max();

/// "Level.Room.Door": the key under which mini-games, popups and sounds are saved. `height` limits the names to the
/// last.
std::string FullName(const Node& node, char seperator = '.', int height = kWholeHeight);
std::string FullName(const Component& component, char seperator = '.', int height = kWholeHeight);
/// Without the root's name, unless the node is the root.
std::string AlmostFullName(const Node& node, char seperator = '.', int height = kWholeHeight);
/// Follows the first child of each name only.
Node* RecGetTransformByHeirarchyName(Node& current, std::string_view name, char seperator = '.');

inline void SetActive(Node& node, bool active) {
    node.SetActive(active);
}
inline void SetActive(Component& component, bool active) {
    component.node().SetActive(active);
}

template <std::ranges::range Range>
void SetActive(const Range& nodesOrComponents, bool active) {
    for (const auto& element : nodesOrComponents) SetActive(*element, active);
}

template <std::ranges::range Range>
void Enable(const Range& components, bool active) {
    for (const auto& component : components) component->setEnabled(active);
}

/// The first descendant that passes; `parent` itself is not tested.
Node* FindChild(Node& parent, const NodeFilter& filter);
Node* FindChildWithTag(Node& parent, std::string_view tag);
std::vector<Node*> GetChildrens(Node& parent, bool includeDisable = true);
std::vector<Node*> FindAll(const NodeFilter& filter, bool includeInactive = true);
Node* FirstOrDefault(const NodeFilter& filter, bool includeInactive = true);
inline std::vector<Node*> GetActiveSceneRootObject() {
    return Scenes::active().roots();
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = true) {
    return Scenes::FindAll<T>(includeInactive ? Search::IncludeInactive : Search::Active);
}

template <class T>
T* FindObjectOfType(bool includeInactive = true) {
    return Scenes::Find<T>(includeInactive ? Search::IncludeInactive : Search::Active);
}

template <class T>
T* FindFirstInActiveScene(const std::function<T*(Node&)>& filterFromRoot) {
    for (Node* root : GetActiveSceneRootObject()) {
        if (T* found = filterFromRoot(*root)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAllInActiveScene(const std::function<std::vector<T*>(Node&)>& filterFromRoot) {
    std::vector<T*> all;
    for (Node* root : GetActiveSceneRootObject()) std::ranges::copy(filterFromRoot(*root), std::back_inserter(all));
    return all;
}

template <class T>
T& GetOrAddComponent(Node& node) {
    T* existing = node.Get<T>();
    return existing ? *existing : node.Add<T>();
}

/// Copies the component's node, and gives the copy's component.
template <class T>
T& InsantiateWithCutoutRefIfPossible(const T& original) {
    return *original.node().Clone().template Get<T>();
}

/// A new component with the same settings. What they refer to is shared.
Component& CopyComponent(const Component& source, Node& destination);

}  // namespace ComponentExtension

namespace EditorUtils {

template <class T>
std::vector<T*> FindObjectsOfTypeAll() {
    return Scenes::active().top().FindAllBelow<T>(Search::IncludeInactive);
}

}  // namespace EditorUtils

namespace Extensions {

inline Node& GetSuperParent(Node& node) {
    return node.root();
}
/// The nearest ancestor that passes.
Node* FindInParent(Node& node, const NodeFilter& filter);

/// These test the node itself too, and inactive ones.
Node* FindTagInChildren(Node& node, std::string_view tag);
inline Node* RecursiveFindInChildren(Node& node, std::string_view tag) {
    return FindTagInChildren(node, tag);
}
std::vector<Node*> FindAllChildrenWithTag(Node& node, std::string_view tag);
void RecursiveFindAllChildrenWithTag(Node& node, std::string_view tag, std::vector<Node*>& found);

inline bool HasLayer(unsigned mask, int layer) {
    return (mask >> (layer & 31) & 1U) != 0;
}
inline bool HasLayer(unsigned mask, const Node& node) {
    return HasLayer(mask, node.layer());
}
inline bool HasLayer(const Node& node, unsigned mask) {
    return HasLayer(mask, node.layer());
}

/// Upwards first, then downwards.
template <class T>
T* GetComponentInTree(const Component& that) {
    T* above = that.node().FindAbove<T>();
    return above ? above : that.node().FindBelow<T>();
}

template <class T>
T* GetComponentInChildrenOrParents(const Component& that) {
    return GetComponentInTree<T>(that);
}

/// Downwards first, then upwards.
template <class T>
T* GetComponentInHierarchy(const Component& that) {
    T* below = that.node().FindBelow<T>();
    return below ? below : that.node().FindAbove<T>();
}

template <class T>
T* GetComponentInChildrenOnly(const Component& that) {
    for (Node* child : ComponentExtension::GetChildrens(that.node(), false)) {
        if (T* found = child->FindBelow<T>()) return found;
    }
    return nullptr;
}

/// Downwards from the parent; null for a root.
template <class T>
T* GetComponentInParentChildrens(const Node& that) {
    return that.parent() ? that.parent()->FindBelow<T>() : nullptr;
}

template <class T>
T* GetComponentInSibling(const Component& that) {
    return GetComponentInParentChildrens<T>(that.node());
}

template <class T>
T* GetComponentInAllFamilyTree(Node& that) {
    return that.root().FindBelow<T>();
}

template <class T>
std::vector<T*> GetComponentsInLevelOneChildrens(const Component& that) {
    std::vector<T*> found;
    for (Node* child : that.node().children()) {
        if (T* component = child->Get<T>()) found.push_back(component);
    }
    return found;
}

}  // namespace Extensions
}  // namespace Tarnwick::Utils
