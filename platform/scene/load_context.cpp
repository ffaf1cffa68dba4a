/*
 * Turns the text of a reference into a node, a component or a bound operation. `Resolve` picks the
 * starting point from the first character of the path, then either follows it step by step or
 * searches outwards with `Nearest`. An `accepts` test travels along, so a node of the right name
 * that lacks what is wanted is passed over. The resolvers turn a null result into an error at the
 * reference.
 */
#include "platform/scene/load_context.h"

#include <functional>

#include <fmt/core.h>

#include "platform/assets/data.h"
#include "platform/scene/component.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type_info.h"

namespace Platform {
namespace {

using Accepts = std::function<bool(Node&)>;

/// "PATH:Type", taken apart.
struct Address {
    // "Porch/Lamp:Light" splits into "Porch/Lamp" and "Light". Both are views, so the text must
    // outlive the address.
    explicit Address(std::string_view text) : path(text.substr(0, text.find(':'))) {
        if (path.size() < text.size()) type = text.substr(path.size() + 1);
    }

    bool Allows(const Component& component) const {
        if (type.empty()) return true;
        // Goes up through the base types, so the name of a base also admits what derives from it.
        for (const TypeInfo* info = TypeInfo::Of(component); info; info = info->base ? &info->base() : nullptr) {
            if (info->name() == type) return true;
        }
        return false;
    }

    std::string_view path;
    std::string_view type;
};

Node* Above(Node& node) {
    return node.parent() ? node.parent() : &node != &node.scene()->top() ? &node.scene()->top() : nullptr;
}

/// Follows names and dots from `node`. Of namesakes, the first from which the path leads to something acceptable
/// counts.
Node* Follow(Node& node, std::string_view path, const Accepts& accepts) {
    if (path.empty()) return accepts(node) ? &node : nullptr;
    const std::string_view step = path.substr(0, path.find('/'));
    // "Porch/Lamp" leaves "Lamp". On the last step the bound gives the end of the text, where
    // `substr` returns an empty view and does not throw.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") return Follow(node, rest, accepts);
    if (step == "..") return Above(node) ? Follow(*Above(node), rest, accepts) : nullptr;
    for (int i = 0; i < node.childCount(); ++i) {
        if (node.child(i).name() != step) continue;
        if (Node* found = Follow(node.child(i), rest, accepts)) return found;
    }
    return nullptr;
}

/// The shallowest match within `scope`, leaving out the subtree that has been searched already.
Node* Nearest(Node& scope, const Node* searched, std::string_view path, const Accepts& accepts, const Data& reference) {
    // Goes level by level, with `scope` itself as the first. Only the first name is searched for;
    // the rest must lead on directly from there. Two matches are ambiguous only on the same level,
    // since a match ends the search before deeper ones are seen.
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    for (std::vector<Node*> level{&scope}, deeper; !level.empty(); level = std::exchange(deeper, {})) {
        Node* match = nullptr;
        for (Node* node : level) {
            if (Node* found = node->name() == first ? Follow(*node, rest, accepts) : nullptr) {
                if (match) reference.Fail(fmt::format("\"{}\" could be {} or {}", path, match->path(), found->path()));
                match = found;
            }
            for (int i = 0; i < node->childCount(); ++i) {
                if (&node->child(i) != searched) deeper.push_back(&node->child(i));
            }
        }
        if (match) return match;
    }
    return nullptr;
}

Node* Resolve(Node* from, std::string_view path, const Accepts& accepts, const Data& reference) {
    if (!from) reference.Fail("an asset cannot refer to a node");
    if (path.starts_with('/')) return Follow(from->scene()->top(), path.substr(1), accepts);
    // An empty path, as in ":Light" or a call with no dot, means the node itself.
    if (path.empty() || path.starts_with('.')) return Follow(*from, path, accepts);
    const Node* searched = nullptr;
    // Each round takes in one more ancestor and skips the subtree of the round before, which has
    // already given no match.
    for (Node* scope = from; scope; searched = scope, scope = Above(*scope)) {
        if (Node* found = Nearest(*scope, searched, path, accepts, reference)) return found;
    }
    return nullptr;
}

/// The first operation of that name and arity that the node or one of its components offers.
BoundCall FindCall(Node& node, const Address& address, std::string_view name, bool withArgument) {
    // The node's own operations come first, unless a type is named, which leaves components only.
    std::vector<Object*> targets;
    if (address.type.empty()) targets.push_back(&node);
    for (Component* component : node.components()) {
        if (address.Allows(*component)) targets.push_back(component);
    }
    for (Object* target : targets) {
        const TypeInfo* type = TypeInfo::Of(*target);
        if (const auto* operation = type ? type->FindOperation(name, withArgument) : nullptr)
            return {target, operation, {}};
    }
    return {};
}

}  // namespace

Node& LoadContext::ResolveNode(const Data& reference) const {
    Node* found = Resolve(node_, reference.text(), [](Node&) { return true; }, reference);
    if (!found) reference.Fail(fmt::format("there is no node \"{}\"", reference.text()));
    return *found;
}

void* LoadContext::ResolveComponent(const Data& reference, Matcher& matcher, const std::type_info& wanted) const {
    const Address address(reference.text());
    const auto matchOn = [&](Node& node) -> void* {
        for (Component* component : node.components()) {
            if (void* match = matcher(*component); match && address.Allows(*component)) return match;
        }
        return nullptr;
    };
    Node* found = Resolve(node_, address.path, [&](Node& node) { return matchOn(node) != nullptr; }, reference);
    if (!found) reference.Fail(fmt::format("there is no node \"{}\" with a {}", reference.text(), TypeName(wanted)));
    return matchOn(*found);
}

BoundCall LoadContext::ResolveCall(const Data& call, bool passesArgument) const {
    Data target = call;
    Data argument;
    bool hasArgument = false;
    // Tested before the short form, since `{call: Lamp.Show}` also has a single entry and would be
    // read as an operation named "call".
    if (call.Has("call")) {
        call.AllowOnly({"call", "with"});
        target = call["call"];
        argument = call["with"];
        hasArgument = call.Has("with");
    } else if (call.isMap() && call.entries().size() == 1) {
        target = Data::Scalar(call.entries()[0].key, call.place());
        argument = call.entries()[0].value;
        hasArgument = true;
    }

    const std::string_view text = target.text();
    const auto dot = text.rfind('.');
    const Address address(dot == std::string_view::npos ? "" : text.substr(0, dot));
    // Without a dot, `npos + 1` wraps to 0 and the whole text is the name. "../Lamp.Show" is cut
    // at its last dot, into "../Lamp" and "Show".
    const std::string_view name = text.substr(dot + 1);
    const auto callOn = [&](Node& node) {
        // A written argument demands an operation that takes one. If only the caller passes one,
        // such an operation is preferred, but one without an argument will do.
        const BoundCall taking = hasArgument || passesArgument ? FindCall(node, address, name, true) : BoundCall();
        return taking.operation || hasArgument ? taking : FindCall(node, address, name, false);
    };

    Node* found = Resolve(node_, address.path, [&](Node& node) { return callOn(node).operation != nullptr; }, target);
    if (!found) {
        target.Fail(fmt::format("no node \"{}\" has an operation {} that takes {} argument", address.path, name,
                                hasArgument ? "an" : "no"));
    }
    BoundCall bound = callOn(*found);
    LoadContext context = *this;
    // References in the argument start from the node that holds the call, not from the one found.
    if (hasArgument) bound.argument = bound.operation->readArgument(argument, context);
    return bound;
}

Object* Remap::operator()(Object* object) const {
    const auto copy = copies.find(object);
    // Null is never a key, so it comes back as null.
    return copy == copies.end() ? object : copy->second;
}

}  // namespace Platform
