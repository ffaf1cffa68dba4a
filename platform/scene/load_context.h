#pragma once

#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/event.h"

namespace Platform {

class Data;
class Matcher;
class Node;

/// What the fields of one node are read against. A reference is written `PATH` or `PATH:Type`, where PATH is
///
///     Lamp, Porch/Lamp    the nearest node of that name that has what is wanted: below this node, else below its
///     parent,
///                         and so on outwards. Two that are equally near are an error.
///     /Stage/Lamp         from the scene's roots
///     .  ..  ../Lamp      from this node
///
/// Whatever cannot be found throws a `ContentError` with the file and line.
class LoadContext {
public:
    /// Null for an asset, which can refer to no node.
    explicit LoadContext(Node* node = nullptr) : node_(node) {}

    Node* node() const { return node_; }

    Node& ResolveNode(const Data& reference) const;
    /// The matching component of the node referred to, as the matcher's type.
    void* ResolveComponent(const Data& reference, Matcher& matcher, const std::type_info& wanted) const;
    /// `Lamp.Light`, `Lamp:Fader.Show`, `{Lamp.SetActive: true}` or `{call: Lamp.SetActive, with: true}`.
    BoundCall ResolveCall(const Data& call, bool passesArgument = false) const;

private:
    Node* node_;
};

/// Which copy stands for which original, while a subtree is being copied.
class Remap {
public:
    void Add(const Object& original, Object& copy) { copies[&original] = &copy; }
    /// The copy; the object itself when it lies outside the subtree.
    Object* operator()(Object* object) const;

private:
    std::unordered_map<const Object*, Object*> copies;
};

}  // namespace Platform
