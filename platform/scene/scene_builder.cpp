/*
 * Turns node plans, or an existing subtree, into live nodes in separate passes. The first pass
 * makes the nodes and components and lists each component; later passes walk that list to fill in
 * fields and then to notify, so a field may refer to something that comes later in the tree.
 * Building logs a bad setting, field or loaded hook and goes on, while copying passes on errors
 * from creating components and copying fields.
 */
#include "platform/scene/scene_builder.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/load_context.h"
#include "platform/scene/node_plan.h"
#include "platform/scene/type_info.h"

namespace Platform::SceneBuilder {
namespace {

constexpr int kHighestLayer = 31;

// `part` points into the plan, so the plan must outlive the list of these entries.
struct Made {
    Component* component;
    const NodePlan::Part* part;
};

void Report(const std::exception& error) {
    Log::Error("{}", error.what());
}

// `type` must describe a component: ownership moves from the created `Object` through an unchecked
// cast.
Component& AddComponent(const TypeInfo& type, Node& node) {
    return Lifecycle::Attach(std::unique_ptr<Component>(static_cast<Component*>(type.Create().release())), node);
}

void ApplySettings(const Data& settings, Node& node) {
    node.setTag(settings["tag"].Or<std::string>(""));
    node.setLocalPosition(settings["at"].Or(Vec3(0)));
    node.setLocalRotation(settings["rotation"].Or(Quat()));
    Lifecycle::SetOwnFlag(node, settings["active"].Or(true));
    if (const Data scale = settings["scale"]) {
        Vec3 factors(1);
        Convert(scale, factors);
        node.setLocalScale(factors);
    }
    if (const Data layer = settings["layer"]) {
        if (layer.As<int>() < 0 || layer.As<int>() > kHighestLayer) layer.Fail("a layer is one of 0..31");
        node.setLayer(layer.As<int>());
    }
}

Node& MakeNodes(const NodePlan& plan, Node& parent, std::vector<Made>& made) {
    Node& node = Lifecycle::Attach(std::make_unique<Node>(plan.name), parent);
    // Comes before the settings so that the parent's layer is the default. Under a parent on layer
    // 5, a node without a `layer` gets 5; one that sets 8 hands 8 to its children.
    node.setLayer(parent.layer());
    // A setting that throws ends the settings of this node only; its components and children are
    // still made.
    try {
        ApplySettings(plan.settings, node);
    } catch (const ContentError& error) {
        Report(error);
    }
    // A node's components are listed before those of its children, and fields are read and hooks
    // run in that same order.
    for (const auto& part : plan.components) made.push_back({&AddComponent(*part.type, node), &part});
    for (const NodePlan& child : plan.children) MakeNodes(child, node, made);
    return node;
}

void ReadFields(const Made& made) {
    const auto& [component, part] = made;
    LoadContext context(&component->node());
    // The type table's functions take an untyped pointer and cast it straight to the class, so it
    // must be the address of the most derived object, not of its `Component` part.
    void* object = dynamic_cast<void*>(component);
    try {
        if (part->type->customRead) {
            // A custom reader gets no reporter, so its first exception ends the reading of this
            // component; the others still get theirs.
            part->type->customRead(object, part->fields, context);
        } else {
            part->type->ReadFields(object, part->fields, context, &Report);
        }
    } catch (const std::exception& error) {
        Report(error);
    }
}

void NotifyLoaded(Component& component, const std::string& origin) {
    try {
        Lifecycle::NotifyLoaded(component);
    } catch (const std::exception& error) {
        Log::Error("{}: {}: {}", origin, component.ToString(), error.what());
    }
}

// Two loops, not one: a loaded hook may look at another component, whose fields must be set by
// then.
void Complete(const std::vector<Made>& made) {
    for (const Made& entry : made) ReadFields(entry);
    for (const Made& entry : made) NotifyLoaded(*entry.component, entry.part->fields.where());
}

struct Copied {
    const Component* original;
    Component* copy;
};

/// Detached, so that a node can be copied into its own subtree.
std::unique_ptr<Node> CopyNodes(const Node& original, Remap& remap, std::vector<Copied>& copied) {
    auto node = std::make_unique<Node>(original.name());
    remap.Add(original, *node);
    node->setTag(original.tag());
    node->setLayer(original.layer());
    node->setLocalPosition(original.localPosition());
    node->setLocalRotation(original.localRotation());
    node->setLocalScale(original.localScale());
    Lifecycle::SetOwnFlag(*node, original.active());

    for (const Component* component : original.components()) {
        const TypeInfo* type = TypeInfo::Of(*component);
        // The tree is still detached here, so the exception frees the partial copy and the target
        // parent never sees it.
        if (!type || !type->create)
            throw std::logic_error(component->ToString() + " cannot be copied: it is not registered");
        copied.push_back({component, &AddComponent(*type, *node)});
        remap.Add(*component, *copied.back().copy);
    }
    for (const Node* child : original.children()) Lifecycle::Attach(CopyNodes(*child, remap, copied), *node);
    return node;
}

}  // namespace

// Does not refresh the nodes itself; `SceneLoads::Activate` wakes the whole scene after this
// returns.
void Build(std::span<const NodePlan> plans, Node& parent) {
    std::vector<Made> made;
    for (const NodePlan& plan : plans) MakeNodes(plan, parent, made);
    Complete(made);
}

Node& Build(const NodePlan& plan, Node& parent) {
    std::vector<Made> made;
    Node& node = MakeNodes(plan, parent, made);
    Complete(made);
    // A loaded hook has run by now and may have destroyed the node.
    if (!node.destroyed()) Lifecycle::current().Refresh(node);
    return node;
}

Node& Copy(const Node& original, Node& parent) {
    Remap remap;
    std::vector<Copied> copied;
    Node& node = Lifecycle::Attach(CopyNodes(original, remap, copied), parent);
    // Waits until the whole subtree is copied, because only then does `remap` know every pair; a
    // field of the first component may refer to the last child.
    for (const auto& [from, to] : copied) {
        TypeInfo::Of(*from)->CopyFields(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), remap);
    }
    for (const Copied& entry : copied) NotifyLoaded(*entry.copy, "a copy");
    if (!node.destroyed()) Lifecycle::current().Refresh(node);
    return node;
}

}  // namespace Platform::SceneBuilder
