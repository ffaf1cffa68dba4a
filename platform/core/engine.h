#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/core/event.h"

namespace Platform {

namespace Files {
class FolderHold;
}

struct EngineOptions {
    /// The defaults are the game's own, found beside this program in its build folder or where it is installed.
    std::filesystem::path contentDir = DefaultContentDir();
    std::filesystem::path bakedDir = DefaultBakedDir();
    /// Searched before `contentDir`; tests keep their fixtures there.
    std::filesystem::path overlayDir;
    /// Preferences and the log. With none, nothing is stored.
    std::filesystem::path dataDir;

    /// No window and no sound card: pictures and samples are made only when asked for.
    bool headless = false;
    /// Every frame takes exactly one frame's time on all three clocks, and nothing sleeps.
    bool simulatedTime = false;
    /// Frames a second under simulated time; 0 follows the application's target frame rate.
    int simulatedFrameRate = 0;
    std::optional<std::uint32_t> seed;

    int width = 1280;
    int height = 720;
    bool fullscreen = false;

    static std::filesystem::path DefaultContentDir();
    static std::filesystem::path DefaultBakedDir();
    /// The game's folder under the user's XDG data folder, or under their home folder's `.local/share`. Empty when
    /// neither is known.
    static std::filesystem::path DefaultDataDir();
};

/// Where in a frame a service does its work. The scene's own hooks run between these, as noted.
enum class Phase {
    Input,        ///< devices are read
    Pointer,      ///< the UI hands out pointer and navigation events
    PhysicsStep,  ///< once for each fixed step, after the physics-step hooks
    // First-frame hooks, frame hooks, routines.
    Navigation,
    Timelines,
    Animators,
    Clips,
    Tweens,
    // Late hooks.
    Cameras,
    Effects,  ///< particles, video
    Layout,
    Audio,
    Draw,
    // End-of-frame routines, destruction.
    Count
};

/// One run of the engine: its clocks, scenes and services. There is one at a time, and it leaves nothing behind.
class Engine {
public:
    /// Throws when the content or a service cannot be had. The reason is also in the log file, when there is one.
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    void Frame();
    /// Runs frames at the target rate until the application quits.
    void Run();

    static bool exists();
    static const EngineOptions& options();
    /// The hold on the data folder; null without one.
    static Files::FolderHold* dataFolder();
    static Event<>& on(Phase phase);

    /// This run's one `T`, made on first use and destroyed after the scenes, latest first. It is the home of whatever
    /// would otherwise be a global. Main thread only.
    template <class T>
    static T& Get() {
        static const std::size_t slot = NewSlot();
        void* service = Find(slot);
        return *static_cast<T*>(service ? service : Keep(slot, std::make_shared<T>()));
    }

    /// Has `create` called at the start of every run; see `PLATFORM_SERVICE`.
    static bool RegisterService(void (*create)());

private:
    struct State;

    static std::size_t NewSlot();
    static void* Find(std::size_t slot);
    static void* Keep(std::size_t slot, std::shared_ptr<void> service);

    void Shutdown();

    static State* current;
    std::unique_ptr<State> state;
};

}  // namespace Platform

#define PLATFORM_JOIN_TOKENS(a, b) a##b
#define PLATFORM_JOIN(a, b) PLATFORM_JOIN_TOKENS(a, b)

/// Starts a service with the engine rather than on first use. Its constructor subscribes to the phases it needs.
#define PLATFORM_SERVICE(Service)                                                      \
    [[maybe_unused]] static const bool PLATFORM_JOIN(serviceRegistered, __COUNTER__) = \
        ::Platform::Engine::RegisterService([] { ::Platform::Engine::Get<Service>(); })
