/*
 * The scene functions that game code calls, mostly thin fronts: loading goes to the shared
 * `SceneLoads`, node creation to `SceneBuilder`, and the list of scenes and the active one live in
 * `Lifecycle`. Searches walk the scenes in list order and stop at the first match.
 */
#include "platform/scene/scenes.h"

#include "platform/core/engine.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scene_loads.h"

namespace Platform {

Scene::Scene(std::string name) : name_(std::move(name)), top_("") {
    top_.scene_ = this;
}

namespace Scenes {
namespace {

// Depth first: a node is tested before its children, and its whole subtree before its next
// sibling. In an active search an inactive node hides everything below it, even children whose own
// flag is on.
template <class Test>
Node* FirstBelow(const Node& node, Search search, const Test& test) {
    for (int i = 0; i < node.childCount(); ++i) {
        Node& child = node.child(i);
        if (!child.active() && search == Search::Active) continue;
        if (Node* found = test(child)) return found;
        if (Node* found = FirstBelow(child, search, test)) return found;
    }
    return nullptr;
}

/// The first node that `test` gives for any node of any scene.
template <class Test>
Node* FirstAnywhere(Search search, const Test& test) {
    for (Scene* scene : all()) {
        if (Node* found = FirstBelow(scene->top(), search, test)) return found;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode, Activation activation) {
    return Engine::Get<SceneLoads>().Begin(std::string(name), mode, activation);
}

// Numbers count from zero in the order of the settings file: with three scenes listed, 0 to 2 are
// valid, and -1 or 3 throws before any load begins.
std::shared_ptr<SceneLoad> Load(int index, LoadMode mode) {
    const std::vector<std::string> names = builtIn();
    if (index < 0 || index >= std::ssize(names))
        throw ContentError("there is no built-in scene " + std::to_string(index));
    return Load(names[index], mode);
}

std::vector<std::string> builtIn() {
    const Data scenes = Data::Load("settings/application.yaml").Require("scenes");
    std::vector<std::string> names;
    for (const Data& name : scenes.items()) names.push_back(name.text());
    return names;
}

Scene& LoadNow(std::string name, const Data& nodes, LoadMode mode) {
    // The parsed list is a temporary that lasts until `Activate` returns, which is as long as the
    // builder's pointers into it are used.
    return Engine::Get<SceneLoads>().Activate(std::move(name), NodePlan::FromList(nodes), mode);
}

void Unload(Scene& scene) {
    Lifecycle::current().Unload(scene);
}
bool Exists(std::string_view name) {
    return Content::Exists("scenes/" + std::string(name) + ".yaml");
}

Event<Scene&>& onLoaded() {
    return Engine::Get<SceneLoads>().onLoaded;
}
std::vector<Scene*> all() {
    return Lifecycle::current().scenes();
}

// Not a plain getter: with no active scene it adds and wakes an empty one, so `CreateNode` and
// `Instantiate` without a parent have somewhere to put their node.
Scene& active() {
    Lifecycle& lifecycle = Lifecycle::current();
    if (!lifecycle.active) {
        lifecycle.active = &lifecycle.AddScene("untitled");
        lifecycle.Wake(*lifecycle.active);
    }
    return *lifecycle.active;
}

void setActive(Scene& scene) {
    Lifecycle::current().active = &scene;
}

Node& CreateNode(std::string name, Node* parent) {
    NodePlan plan;
    plan.name = std::move(name);
    return SceneBuilder::Build(plan, parent ? *parent : active().top());
}

Node& Instantiate(std::string_view prefab, Node* parent) {
    return Instantiate(Data::Load("prefabs/" + std::string(prefab) + ".yaml"), parent);
}

Node& Instantiate(const Data& description, Node* parent) {
    return SceneBuilder::Build(NodePlan::From(description), parent ? *parent : active().top());
}

// Moves the whole tree that holds the node, so its ancestors and siblings are kept too.
void KeepAcrossLoads(Node& node) {
    node.root().SetParent(&Lifecycle::current().kept().top(), false);
}

// Only the first slash splits the path: for "Stage/Oak", each node named "Stage" is asked for its
// child "Oak". If that child is missing, or inactive in an active search, the search goes on to
// the next "Stage". The walk has not checked the nodes below the match, hence the test of the
// found node's whole hierarchy.
Node* FindNode(std::string_view path, Search search) {
    const auto slash = path.find('/');
    return FirstAnywhere(search, [&](Node& node) -> Node* {
        if (node.name() != path.substr(0, slash)) return nullptr;
        if (slash == std::string_view::npos) return &node;
        Node* found = node.FindChild(path.substr(slash + 1));
        return found && (search == Search::IncludeInactive || found->activeInHierarchy()) ? found : nullptr;
    });
}

Node* FindTagged(std::string_view tag) {
    return FirstAnywhere(Search::Active, [&](Node& node) { return node.tag() == tag ? &node : nullptr; });
}

}  // namespace Scenes
}  // namespace Platform
