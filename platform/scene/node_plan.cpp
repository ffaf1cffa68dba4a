/*
 * Turns a node description into a tree of plans, recursing through children and prefab files. A
 * node that names a prefab starts from that prefab's finished plan, and its own entries are then
 * applied on top; overrides reuse the same `Apply` on a child found by path. One `Planner` carries
 * the depth and node counts through the whole recursion. Failures are raised through the `Data`
 * they concern.
 */
#include "platform/scene/node_plan.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "platform/scene/component.h"
#include "platform/scene/type_info.h"

namespace Platform {
namespace {

constexpr int kDeepestNesting = 64;
constexpr int kMostNodes = 50'000;
constexpr std::array<std::string_view, 6> kSettings{"at", "rotation", "scale", "active", "layer", "tag"};

const TypeInfo& ComponentType(const std::string& key, const Data& fields) {
    const TypeInfo* type = nullptr;
    try {
        // Only the part before '#' names the type: "Lamp#2" looks up "Lamp".
        type = TypeInfo::Find(key.substr(0, key.find('#')), &typeid(Component));
    } catch (const ContentError& error) {
        fields.Fail(error.what());
    }
    if (!type) fields.Fail(fmt::format("unknown component or setting \"{}\"", key));
    if (!type->create) fields.Fail(fmt::format("{} cannot be put on a node, only a kind of it", key));
    return *type;
}

void ApplyComponent(NodePlan& plan, const std::string& key, const Data& fields) {
    const TypeInfo& type = ComponentType(key, fields);
    // Compares the full key, so "Lamp" and "Lamp#2" stay separate parts. Repeating a key without
    // fields leaves the existing part as it is.
    const auto old = std::ranges::find(plan.components, key, &NodePlan::Part::key);
    if (old == plan.components.end()) {
        plan.components.push_back({key, &type, fields});
    } else if (!fields.isNull()) {
        old->fields = type.LongForm(old->fields).Merged(type.LongForm(fields));
    }
}

/// The child at `path`; its first name may lie at any depth, the shallowest winning.
NodePlan* FindOverridden(NodePlan& plan, std::string_view path) {
    const auto slash = path.find('/');
    // Breadth first, so shallower matches come first. The pointers stay valid because no
    // `children` vector changes during the search.
    std::vector<NodePlan*> queue{&plan};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (NodePlan& child : queue[i]->children) {
            queue.push_back(&child);
            if (child.name != path.substr(0, slash)) continue;
            if (slash == std::string_view::npos) return &child;
            // The rest is searched the same way, so for "Arm/Hand" the "Hand" may also lie deeper
            // below "Arm". If this child lacks it, the queue goes on.
            if (NodePlan* found = FindOverridden(child, path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

class Planner {
public:
    NodePlan Plan(const Data& description) {
        if (!description.isMap()) description.Fail("expected a node, such as {name: Lamp}");
        // Prefabs count as levels too, so one that contains itself ends here instead of recursing
        // forever. Level 64 passes and 65 fails.
        if (++depth > kDeepestNesting) description.Fail("nested too deeply; does a prefab hold itself?");
        // A node made from a prefab counts twice, once for itself and once for the prefab's root.
        if (++nodes > kMostNodes) description.Fail("too many nodes");

        NodePlan plan = description.Has("prefab") ? Prefab(description["prefab"], description["with"]) : NodePlan();
        Apply(plan, description.Has("prefab") ? description.Without({"prefab", "with"}) : description);
        --depth;
        return plan;
    }

private:
    NodePlan Prefab(const Data& name, const Data& values) {
        const std::string file = "prefabs/" + name.text() + ".yaml";
        try {
            if (!Content::Exists(file)) throw ContentError("there is no prefab \"" + name.text() + "\"");
            return Plan(Data::Load(file, values));
        } catch (const ContentError& error) {
            name.Fail(error.what());
        }
    }

    void Apply(NodePlan& plan, const Data& description) {
        std::vector<Data::Entry> settings;
        for (const auto& [key, value] : description.entries()) {
            if (key == "name") {
                plan.name = value.As<std::string>();
            } else if (key == "children") {
                // Children are added, never replaced: a prefab with two children and one listed
                // here gives three.
                for (const Data& child : value.items()) plan.children.push_back(Plan(child));
            } else if (std::ranges::count(kSettings, key)) {
                settings.push_back({key, value});
            } else if (key != "override") {
                ApplyComponent(plan, key, value);
            }
        }
        plan.settings = plan.settings.Merged(Data::Map(std::move(settings), description.place()));

        // Done after the loop, so that children listed in this same description can be overridden
        // wherever the key stands.
        const Data overrides = description["override"];
        for (const auto& [path, changes] : overrides.entries()) {
            NodePlan* child = FindOverridden(plan, path);
            if (!child) changes.Fail(fmt::format("{} has no child \"{}\" to override", plan.name, path));
            Apply(*child, changes);
        }
    }

    int depth = 0;
    int nodes = 0;
};

}  // namespace

NodePlan NodePlan::From(const Data& description) {
    return Planner().Plan(description);
}

std::vector<NodePlan> NodePlan::FromList(const Data& nodes) {
    // Shared by the whole list, so the node limit holds for all its entries together.
    Planner planner;
    std::vector<NodePlan> plans;
    for (const Data& node : nodes.items()) plans.push_back(planner.Plan(node));
    return plans;
}

}  // namespace Platform
