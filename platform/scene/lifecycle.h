#pragma once

#include <memory>
#include <vector>

#include "platform/core/object.h"

namespace Platform {

class Component;
class Node;
class Scene;

/// Owns the scenes, and runs every hook in the order the engine promises.
class Lifecycle {
public:
    Lifecycle();
    ~Lifecycle();

    static Lifecycle& current();

    /// A new scene is asleep: its nodes run no hooks until `Wake`.
    Scene& AddScene(std::string name);
    void Wake(Scene& scene);
    void Unload(Scene& scene);
    std::vector<Scene*> scenes() const;
    Scene& kept() const { return *kept_; }
    Ref<Scene> active;

    /// Makes `node` the last child of `parent`, without running hooks.
    static Node& Attach(std::unique_ptr<Node> node, Node& parent);
    static Component& Attach(std::unique_ptr<Component> component, Node& node);
    static void SetOwnFlag(Node& node, bool active);
    static void NotifyLoaded(Component& component);

    /// Brings a subtree in line with its active flags.
    void Refresh(Node& node);
    /// Creates, enables or disables the component, as its flags now ask.
    void Refresh(Component& component);

    void DestroyLater(Object& nodeOrComponent, float afterSeconds);
    void Destroy(Node& node);
    void Destroy(Component& component);
    void DestroyEverything();

    void RunPhysicsStepHooks();
    void RunFirstFrameHooks();
    void RunFrameHooks();
    void RunLateFrameHooks();
    void NotifyFocusLost();
    void NotifyPause(bool paused);
    void EndFrame();

private:
    struct Doomed {
        Ref<Object> object;
        double dueAt;
    };

    static void UpdateActivity(Node& node, std::vector<Component*>& affected);
    static void SortForHooks(std::vector<Component*>& components);
    static void Create(Component& component);
    void Switch(Component& component);
    void SayGoodbye(const std::vector<Component*>& components);
    void MarkSubtreeDestroyed(Node& node);
    void AdmitNewcomers();
    void RunOnStarted(void (Component::*hook)());

    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> kept_;

    /// In hook order. Disabled components drop out at the end of the frame.
    std::vector<Component*> running;
    std::vector<Component*> newcomers;
    std::vector<Component*> unstarted;

    std::vector<Doomed> doomed;
    /// Destroyed, but still in memory: code that is running in them may finish.
    std::vector<std::unique_ptr<Object>> remains;
};

}  // namespace Platform
