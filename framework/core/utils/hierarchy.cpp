/*
 * Walks the node tree by parent and child links to build paths, find nodes by name, tag or filter,
 * and copy components. The downward searches go depth first and test a node before what lies below
 * it, so results come in tree order. The path functions share `PathUpTo`, and `FindAll` runs
 * `CollectBelow` over each scene. The nodes returned still belong to the scene.
 */
#include "framework/core/utils/hierarchy.h"

#include "platform/scene/load_context.h"
#include "platform/scene/type_info.h"

namespace Tarnwick::Utils {
namespace {

// Climbs from the node and puts each name in front, so `height` keeps the names nearest the node:
// Level, Room, Door with height 2 gives "Room.Door". `stop` is left out and must be null or an
// ancestor of the node, or the node itself, which gives an empty path; otherwise the climb runs
// past the root.
std::string PathUpTo(const Node* stop, const Node& node, char separator, int height) {
    std::string path;
    for (const Node* current = &node; current != stop && height > 0; current = current->parent(), --height) {
        path = path.empty() ? current->name() : current->name() + separator + path;
    }
    return path;
}

// `parent` is not tested. Without inactive nodes, a child that is skipped takes its whole branch
// with it.
void CollectBelow(Node& parent, const NodeFilter& filter, bool includeInactive, std::vector<Node*>& found) {
    for (Node* child : ComponentExtension::GetChildrens(parent, includeInactive)) {
        if (filter(*child)) found.push_back(child);
        CollectBelow(*child, filter, includeInactive, found);
    }
}

}  // namespace

namespace ComponentExtension {

std::string FullName(const Node& node, char seperator, int height) {
    return PathUpTo(nullptr, node, seperator, height);
}
std::string FullName(const Component& component, char seperator, int height) {
    return FullName(component.node(), seperator, height);
}

std::string AlmostFullName(const Node& node, char seperator, int height) {
    const Node* root = &node;
    while (root->parent()) root = root->parent();
    // The root needs its own case, because a path that stops at its own start is empty.
    return root == &node ? node.name() : PathUpTo(root, node, seperator, height);
}

Node* RecGetTransformByHeirarchyName(Node& current, std::string_view name, char seperator) {
    const std::string_view first = name.substr(0, name.find(seperator));
    // Without a separator `first` is the whole name, and the `std::min` keeps `substr` from
    // starting past the end, which would throw. "Room.Door" splits into "Room" and "Door"; "Room."
    // finds the same node as "Room".
    const std::string_view rest = name.substr(std::min(first.size() + 1, name.size()));
    for (Node* child : current.children()) {
        if (child->name() == first)
            return rest.empty() ? child : RecGetTransformByHeirarchyName(*child, rest, seperator);
    }
    return nullptr;
}

Node* FindChild(Node& parent, const NodeFilter& filter) {
    for (Node* child : parent.children()) {
        // A whole branch is searched before the next sibling, so a deep match in the first branch
        // wins over a direct child further on.
        if (Node* found = filter(*child) ? child : FindChild(*child, filter)) return found;
    }
    return nullptr;
}

Node* FindChildWithTag(Node& parent, std::string_view tag) {
    return FindChild(parent, [tag](const Node& node) { return node.tag() == tag; });
}

std::vector<Node*> GetChildrens(Node& parent, bool includeDisable) {
    // This is a copy, so erasing from it leaves the node's own list alone.
    auto children = parent.children();
    if (!includeDisable) std::erase_if(children, std::not_fn(&Node::active));
    return children;
}

std::vector<Node*> FindAll(const NodeFilter& filter, bool includeInactive) {
    std::vector<Node*> found;
    for (Scene* scene : Scenes::all()) CollectBelow(scene->top(), filter, includeInactive, found);
    return found;
}

Node* FirstOrDefault(const NodeFilter& filter, bool includeInactive) {
    // Gathers every match before taking the first, so the filter runs on all the nodes searched.
    const auto found = FindAll(filter, includeInactive);
    return found.empty() ? nullptr : found.front();
}

Component& CopyComponent(const Component& source, Node& destination) {
    const TypeInfo* type = TypeInfo::Of(source);
    if (!type) throw std::logic_error(source.ToString() + " cannot be copied: it is not registered");
    std::unique_ptr<Component> copy(static_cast<Component*>(type->Create().release()));
    // The cast to a void pointer gives the start of the whole object, which may differ from the
    // address of its `Component` part. The copy is owned here until `Add` takes it over, so it is
    // freed if copying the fields throws.
    type->CopyFields(dynamic_cast<const void*>(&source), dynamic_cast<void*>(copy.get()), Remap());
    return destination.Add(std::move(copy));
}

}  // namespace ComponentExtension

namespace Extensions {

Node* FindInParent(Node& node, const NodeFilter& filter) {
    Node* ancestor = node.parent();
    while (ancestor && !filter(*ancestor)) ancestor = ancestor->parent();
    return ancestor;
}

Node* FindTagInChildren(Node& node, std::string_view tag) {
    return node.tag() == tag ? &node : ComponentExtension::FindChildWithTag(node, tag);
}

std::vector<Node*> FindAllChildrenWithTag(Node& node, std::string_view tag) {
    std::vector<Node*> found;
    RecursiveFindAllChildrenWithTag(node, tag, found);
    return found;
}

// Adds to `found` without clearing it, so one list can collect from several calls.
void RecursiveFindAllChildrenWithTag(Node& node, std::string_view tag, std::vector<Node*>& found) {
    if (node.tag() == tag) found.push_back(&node);
    for (Node* child : node.children()) RecursiveFindAllChildrenWithTag(*child, tag, found);
}

}  // namespace Extensions
}  // namespace Tarnwick::Utils
