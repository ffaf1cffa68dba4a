#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/node.h"

namespace Platform {

class Data;

/// The nodes that were loaded from one file.
class Scene : public Object {
public:
    explicit Scene(std::string name);

    const std::string& name() const { return name_; }
    std::vector<Node*> roots() const { return top_.children(); }
    /// The hidden node that holds the roots.
    Node& top() { return top_; }

private:
    std::string name_;
    Node top_;
};

/// `Single` replaces every loaded scene; what was kept across loads stays.
enum class LoadMode { Single, Additive };

/// A scene on its way in. Its file is read in the background, and its nodes appear at the start of a later frame.
class SceneLoad {
public:
    /// The file has been read, or has failed; only activation is left.
    bool ready() const { return ready_; }
    /// The scene is running, or has failed.
    bool done() const { return done_; }
    /// The file could not be read. That has been logged, and no scene was unloaded.
    bool failed() const { return failed_; }
    Ref<Scene> scene() const { return scene_; }

    /// Lets a load that was held back go on.
    void Activate() { held = false; }

private:
    friend class SceneLoads;

    bool held = false;
    bool ready_ = false;
    bool done_ = false;
    bool failed_ = false;
    Ref<Scene> scene_;
};

namespace Scenes {

enum class Activation { WhenReady, Held };

/// Loads "scenes/NAME.yaml".
std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Single,
                                Activation activation = Activation::WhenReady);
/// The built-in scenes, which "settings/application.yaml" lists, are also known by their number.
std::vector<std::string> builtIn();
std::shared_ptr<SceneLoad> Load(int index, LoadMode mode = LoadMode::Single);
/// Builds a scene inside the call, from a list of nodes. Not for use from a hook with `Single`.
Scene& LoadNow(std::string name, const Data& nodes, LoadMode mode = LoadMode::Single);
/// Destroys the scene's nodes at once.
void Unload(Scene& scene);
bool Exists(std::string_view name);

/// Raised after a scene's nodes have been created and enabled.
Event<Scene&>& onLoaded();
/// In the order of loading; the scene of the nodes kept across loads comes last.
std::vector<Scene*> all();
/// Where new roots go: the last scene loaded singly, unless another was chosen.
Scene& active();
void setActive(Scene& scene);

Node& CreateNode(std::string name, Node* parent = nullptr);
/// Builds "prefabs/NAME.yaml". Throws `ContentError` when it cannot be read.
Node& Instantiate(std::string_view prefab, Node* parent = nullptr);
/// Builds one node from its description, as a scene file would hold it.
Node& Instantiate(const Data& description, Node* parent = nullptr);
/// Moves the node's root out of its scene, so that it survives every load.
void KeepAcrossLoads(Node& node);

/// The first active node of this name, or at this path ("Stage/Oak"), at any depth.
Node* FindNode(std::string_view path, Search search = Search::Active);
Node* FindTagged(std::string_view tag);

template <class T>
T* Find(Search search = Search::Active) {
    for (Scene* scene : all()) {
        if (T* found = scene->top().FindBelow<T>(search)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(Search search = Search::Active) {
    std::vector<T*> found;
    for (Scene* scene : all()) {
        for (T* match : scene->top().FindAllBelow<T>(search)) found.push_back(match);
    }
    return found;
}

}  // namespace Scenes
}  // namespace Platform
