#pragma once

#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/node_plan.h"
#include "platform/scene/scenes.h"

namespace Platform {

/// The scenes that are on their way in.
class SceneLoads {
public:
    std::shared_ptr<SceneLoad> Begin(std::string name, LoadMode mode, Scenes::Activation activation);
    /// Activates those that are ready. It runs before any hook of the frame, when no scene's code is on the stack.
    void Update();
    Scene& Activate(std::string name, std::span<const NodePlan> nodes, LoadMode mode);

    Event<Scene&> onLoaded;

private:
    struct Pending {
        std::shared_ptr<SceneLoad> load;
        std::string name;
        LoadMode mode;
        std::future<std::vector<NodePlan>> reading;
        std::vector<NodePlan> nodes;
    };

    void Advance(Pending& entry);

    std::vector<std::shared_ptr<Pending>> pending;
};

}  // namespace Platform
