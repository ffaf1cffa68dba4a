/*
 * Works out which components are active and calls their hooks when that changes and at each stage
 * of a frame. `Refresh` updates the cached activity of a subtree, then runs `Create` and `Switch`
 * on the components affected. `Switch` feeds `newcomers` and `unstarted`, from which the frame
 * hooks draw. Destruction runs the last hooks, then marks the objects destroyed and moves them to
 * `remains`. `EndFrame` clears the lists of dead components before it frees `remains`, since the
 * lists hold plain pointers.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

template <class... Args>
void Call(Component& component, void (Component::*hook)(Args...), Args... args) {
    try {
        (component.*hook)(args...);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", component.ToString(), error.what());
    }
}

std::size_t KindOf(const Component& component) {
    static std::unordered_map<std::type_index, std::size_t> kinds;
    // The size is read before the insertion, so the first class gets 0, the second 1, and a known
    // class keeps its number.
    return kinds.try_emplace(typeid(component), kinds.size()).first->second;
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
    const auto owner = std::ranges::find(owners, &owned, &std::unique_ptr<T>::get);
    if (owner == owners.end()) return nullptr;
    auto taken = std::move(*owner);
    owners.erase(owner);
    return taken;
}

}  // namespace

Lifecycle::Lifecycle() : kept_(std::make_unique<Scene>("kept across loads")) {
    Wake(*kept_);
}
Lifecycle::~Lifecycle() = default;

Lifecycle& Lifecycle::current() {
    return Engine::Get<Lifecycle>();
}

Scene& Lifecycle::AddScene(std::string name) {
    return *loaded.emplace_back(std::make_unique<Scene>(std::move(name)));
}

void Lifecycle::Wake(Scene& scene) {
    Refresh(scene.top());
}

void Lifecycle::Unload(Scene& scene) {
    if (&scene == kept_.get()) return;
    // The hooks run while the scene is still listed. Its top node has no parent to be detached
    // from, so it stays in the scene and goes to `remains` with it.
    Destroy(scene.top());
    if (active == &scene) active = nullptr;
    remains.push_back(TakeOut(loaded, scene));
}

std::vector<Scene*> Lifecycle::scenes() const {
    std::vector<Scene*> all;
    all.reserve(loaded.size() + 1);
    for (const auto& scene : loaded) all.push_back(scene.get());
    all.push_back(kept_.get());
    return all;
}

Node& Lifecycle::Attach(std::unique_ptr<Node> node, Node& parent) {
    node->parent_ = &parent;
    node->InvalidatePose();
    return *parent.children_.emplace_back(std::move(node));
}

Component& Lifecycle::Attach(std::unique_ptr<Component> component, Node& node) {
    component->node_ = &node;
    component->kind = KindOf(*component);
    return *node.components_.emplace_back(std::move(component));
}

void Lifecycle::SetOwnFlag(Node& node, bool active) {
    node.active_ = active;
}

void Lifecycle::NotifyLoaded(Component& component) {
    // Does not go through `Call`, so an exception reaches whoever is loading.
    if (!component.destroyed()) component.OnLoaded();
}

void Lifecycle::Refresh(Node& node) {
    const bool wasActive = node.activeInHierarchy_;
    std::vector<Component*> affected;
    UpdateActivity(node, affected);
    if (affected.empty()) return;
    if (wasActive) Engine::Get<RoutineScheduler>().StopThoseOnInactiveNodes();

    // A hook may undo what brought us here, so each step asks again what is due.
    SortForHooks(affected);
    for (Component* component : affected) Create(*component);
    for (Component* component : affected) Switch(*component);
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    Switch(component);
}

void Lifecycle::UpdateActivity(Node& node, std::vector<Component*>& affected) {
    const bool active =
        node.active_ && !node.dying && (node.parent_ ? node.parent_->activeInHierarchy_ : node.scene_ != nullptr);
    // Nothing below can have changed if this node has not, so the walk stops. A node newly
    // attached to an active parent must therefore be refreshed itself; refreshing the parent would
    // not reach it.
    if (active == node.activeInHierarchy_) return;
    node.activeInHierarchy_ = active;
    for (const auto& component : node.components_) affected.push_back(component.get());
    for (const auto& child : node.children_) UpdateActivity(*child, affected);
}

void Lifecycle::SortForHooks(std::vector<Component*>& components) {
    std::ranges::stable_sort(components, {}, &Component::executionOrder);
}

void Lifecycle::Create(Component& component) {
    if (component.created || component.dying || !component.node().activeInHierarchy()) return;
    // Set before the call, so a hook that leads back here does not run `OnCreate` twice.
    component.created = true;
    Call(component, &Component::OnCreate);
}

void Lifecycle::Switch(Component& component) {
    const bool live = component.created && !component.dying && component.activeAndEnabled();
    // The new state is stored before the hook runs. If `OnEnable` disables its own component, the
    // nested call finds `live` true, sets it to false and runs `OnDisable` once.
    if (live == std::exchange(component.live, live)) return;
    if (!live) return Call(component, &Component::OnDisable);

    if (!std::exchange(component.listed, true)) newcomers.push_back(&component);
    if (!component.started) unstarted.push_back(&component);
    Call(component, &Component::OnEnable);
}

void Lifecycle::DestroyLater(Object& nodeOrComponent, float afterSeconds) {
    doomed.push_back({&nodeOrComponent, Time::now() + afterSeconds});
}

void Lifecycle::Destroy(Node& node) {
    if (node.destroyed() || std::exchange(node.dying, true)) return;
    // With `dying` set the whole subtree becomes inactive, so its `OnDisable` hooks run before its
    // first `OnDestroy`.
    Refresh(node);
    SayGoodbye(node.FindAllBelow<Component>(Search::IncludeInactive));
    MarkSubtreeDestroyed(node);
    if (node.parent_) remains.push_back(node.Detach());
}

void Lifecycle::Destroy(Component& component) {
    if (component.dying) return;
    SayGoodbye({&component});
    component.MarkDestroyed();
    remains.push_back(TakeOut(component.node().components_, component));
}

void Lifecycle::SayGoodbye(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (std::exchange(component->dying, true)) continue;
        Switch(*component);
        if (component->created) Call(*component, &Component::OnDestroy);
    }
}

void Lifecycle::MarkSubtreeDestroyed(Node& node) {
    node.MarkDestroyed();
    for (const auto& component : node.components_) component->MarkDestroyed();
    for (const auto& child : node.children_) MarkSubtreeDestroyed(*child);
}

void Lifecycle::DestroyEverything() {
    while (!loaded.empty()) Unload(*loaded.front());
    Destroy(kept_->top());
    while (!loaded.empty()) Unload(*loaded.front());  // made by a last hook
    // Drops the pointers to the kept scene's components from the lists before the next line frees
    // that scene.
    EndFrame();
    kept_ = std::make_unique<Scene>("after the end");
}

void Lifecycle::AdmitNewcomers() {
    if (newcomers.empty()) return;
    running.insert(running.end(), newcomers.begin(), newcomers.end());
    newcomers.clear();
    // Newcomers land at the end: orders 0, 10 and a new 5 are sorted into 0, 5, 10. The sort is
    // stable, so components of equal order stay as they arrived.
    if (!std::ranges::is_sorted(running, {}, &Component::executionOrder)) SortForHooks(running);
}

void Lifecycle::RunOnStarted(void (Component::*hook)()) {
    AdmitNewcomers();
    // Hooks that enable components add to `newcomers` and not to `running`, so this loop is not
    // disturbed; those components join at the next pass.
    for (Component* component : running) {
        if (component->live && component->started) Call(*component, hook);
    }
}

void Lifecycle::RunFirstFrameHooks() {
    while (!unstarted.empty()) {
        // Taking the batch out lets hooks add to `unstarted`; the outer loop then gives those
        // components their first frame in this same call.
        auto batch = std::exchange(unstarted, {});
        SortForHooks(batch);
        for (Component* component : batch) {
            // A component disabled and enabled again before this point is in the batch twice; the
            // flag lets only the first entry through.
            if (component->live && !std::exchange(component->started, true)) Call(*component, &Component::OnFirstFrame);
        }
    }
}

void Lifecycle::RunPhysicsStepHooks() {
    RunOnStarted(&Component::OnPhysicsStep);
}
void Lifecycle::RunFrameHooks() {
    RunOnStarted(&Component::OnFrame);
}
void Lifecycle::RunLateFrameHooks() {
    RunOnStarted(&Component::OnLateFrame);
}

void Lifecycle::NotifyFocusLost() {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->live) Call(*component, &Component::OnFocusLost);
    }
}

void Lifecycle::NotifyPause(bool paused) {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->live) Call(*component, &Component::OnApplicationPause, paused);
    }
}

void Lifecycle::EndFrame() {
    for (std::size_t i = 0; i < doomed.size(); ++i) {  // Hooks may doom more.
        Object* object = doomed[i].dueAt <= Time::now() ? doomed[i].object.get() : nullptr;
        if (auto* node = dynamic_cast<Node*>(object)) Destroy(*node);
        if (auto* component = dynamic_cast<Component*>(object)) Destroy(*component);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
    Engine::Get<RoutineScheduler>().FreeFinished();

    // Newcomers are admitted first, so one destroyed in its first frame is dropped here too,
    // before its memory goes.
    AdmitNewcomers();
    std::erase_if(running, [](Component* component) { return !(component->listed = component->live); });
    std::erase_if(unstarted, [](const Component* component) { return !component->live; });
    // Moved out before clearing, so a destructor that adds to `remains` does not touch the vector
    // being emptied.
    std::exchange(remains, {}).clear();
}

}  // namespace Platform
