/*
 * Takes a scene from its file to running nodes. `Begin` has a pool thread read and parse the file,
 * and `Update` polls the pending loads, activating those that are read and not held. Nodes are
 * made only in `Activate`, never on the pool thread.
 */
#include "platform/scene/scene_loads.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/thread_pool.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_builder.h"

namespace Platform {

std::shared_ptr<SceneLoad> SceneLoads::Begin(std::string name, LoadMode mode, Scenes::Activation activation) {
    auto load = std::make_shared<SceneLoad>();
    load->held = activation == Scenes::Activation::Held;

    // A packaged task cannot be copied; sharing it lets the lambda that runs it be copied.
    auto read = std::make_shared<std::packaged_task<std::vector<NodePlan>()>>(
        [file = "scenes/" + name + ".yaml"] { return NodePlan::FromList(Data::Load(file)); });
    pending.push_back(std::make_shared<Pending>(Pending{load, std::move(name), mode, read->get_future(), {}}));
    Engine::Get<ThreadPool>().Run([read] { (*read)(); });
    return load;
}

void SceneLoads::Update() {
    // The copied list also keeps each entry alive during its turn; a load begun meanwhile is first
    // advanced in the next update.
    for (const auto& entry : std::vector(pending)) Advance(*entry);  // A scene that wakes may ask for another.
    std::erase_if(pending, [](const auto& entry) { return entry->load->done(); });
}

void SceneLoads::Advance(Pending& entry) {
    SceneLoad& load = *entry.load;
    if (!load.ready_) {
        if (entry.reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // The future can be read only once, so this flag makes later updates of a held load skip
        // the block.
        load.ready_ = true;
        try {
            entry.nodes = entry.reading.get();
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
            load.failed_ = load.done_ = true;
            return;
        }
    }
    if (load.held) return;
    load.scene_ = &Activate(entry.name, entry.nodes, entry.mode);
    load.done_ = true;
}

Scene& SceneLoads::Activate(std::string name, std::span<const NodePlan> nodes, LoadMode mode) {
    Lifecycle& lifecycle = Lifecycle::current();
    if (mode == LoadMode::Single) {
        for (Scene* old : lifecycle.scenes()) lifecycle.Unload(*old);
    }
    Scene& scene = lifecycle.AddScene(std::move(name));
    // Set before building, so that a hook that creates a node without a parent puts it in this
    // scene. An additive load takes over only when no scene is active.
    if (mode == LoadMode::Single || !lifecycle.active) lifecycle.active = &scene;
    SceneBuilder::Build(nodes, scene.top());
    lifecycle.Wake(scene);
    try {
        onLoaded(scene);
    } catch (const std::exception& error) {
        Log::Error("After loading {}: {}", scene.name(), error.what());
    }
    return scene;
}

}  // namespace Platform
