#include "platform/core/engine.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <malloc.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/assets/content.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/thread_pool.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scene_loads.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDisplayRate = 60;

std::vector<void (*)()>& EagerServices() {
    static std::vector<void (*)()> services;
    return services;
}

/// Pictures, sounds and the graphics driver's copies come and go with every level. Left to itself the allocator
/// raises its threshold for mappings of their own each time such a block is freed, keeps the next ones in its heaps,
/// and holds that memory long after the level is gone. Blocks of this size and over are given back when freed.
constexpr int kOwnMappingBytes = 256 << 10;

void GiveLargeBlocksBack() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

int TargetFrameRate() {
    const int target = Application::current().targetFrameRate;
    return target > 0 ? target : kDisplayRate;
}

void Raise(Phase phase) {
    try {
        Engine::on(phase)();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace

struct Engine::State {
    EngineOptions options;
    std::array<Event<>, static_cast<std::size_t>(Phase::Count)> phases;
    std::vector<void*> slots;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> services;  // in order of creation
    /// Two runs that shared a data folder would each save over the other's progress.
    std::optional<Files::FolderHold> dataFolder;
    Clock::time_point lastFrame = Clock::now();

    double NextFrameSeconds() {
        if (options.simulatedTime) {
            return 1.0 / (options.simulatedFrameRate > 0 ? options.simulatedFrameRate : TargetFrameRate());
        }
        const auto previous = std::exchange(lastFrame, Clock::now());
        return std::chrono::duration<double>(lastFrame - previous).count();
    }
};

Engine::State* Engine::current = nullptr;

std::filesystem::path EngineOptions::DefaultDataDir() {
    // A relative folder is ignored, as it would lead somewhere else each time the game is started from elsewhere.
    const auto absolute = [](const char* folder) { return folder && std::filesystem::path(folder).is_absolute(); };
    if (const char* data = std::getenv("XDG_DATA_HOME"); absolute(data)) return std::filesystem::path(data) / "vesk";
    std::filesystem::path home;
    if (const char* set = std::getenv("HOME"); absolute(set)) {
        home = set;
    } else {
        // As the login would have set it.
        std::array<char, 4096> buffer{};
        passwd entry{};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            absolute(found->pw_dir)) {
            home = found->pw_dir;
        }
    }
    return home.empty() ? home : home / ".local/share/vesk";
}

Engine::Engine(EngineOptions options) : state(std::make_unique<State>()) {
    if (current) throw std::logic_error("an engine is already running");
    if (!std::filesystem::is_directory(options.contentDir)) {
        throw ContentError("there is no content folder at " + options.contentDir.string());
    }
    state->options = std::move(options);
    current = state.get();
    GiveLargeBlocksBack();
    try {
        if (const auto& folder = state->options.dataDir; !folder.empty()) {
            state->dataFolder.emplace(folder);
            Log::SetFile(folder / "vesk.log");
        }
        // Made first so that they go last: any other service may use them while it shuts down.
        Get<Time::Clocks>();
        Get<PrefStore>();
        Get<Application>();
        Get<RoutineScheduler>();
        Get<Lifecycle>();
        for (const auto create : EagerServices()) create();
    } catch (const std::exception& error) {
        // The caller says why on the console; the log, about to close, must have it too, or it would be left empty.
        Log::WriteToFile(Log::Level::Error, error.what());
        Shutdown();
        throw;
    } catch (...) {
        Shutdown();
        throw;
    }
}

Engine::~Engine() {
    Shutdown();
}

void Engine::Shutdown() {
    Get<ThreadPool>().WaitUntilIdle();
    Lifecycle::current().DestroyEverything();
    while (!state->services.empty()) {
        auto [slot, service] = std::move(state->services.back());
        state->services.pop_back();
        service.reset();
        state->slots[slot] = nullptr;
    }
    Log::SetFile({});
    state->dataFolder.reset();
    current = nullptr;
}

void Engine::Frame() {
    auto& clocks = Get<Time::Clocks>();
    auto& routines = Get<RoutineScheduler>();
    auto& lifecycle = Lifecycle::current();

    if (state->options.simulatedTime) Get<ThreadPool>().WaitUntilIdle();
    clocks.BeginFrame(state->NextFrameSeconds());
    Get<SceneLoads>().Update();

    Raise(Phase::Input);
    Raise(Phase::Pointer);
    while (clocks.BeginPhysicsStep()) {
        lifecycle.RunPhysicsStepHooks();
        Raise(Phase::PhysicsStep);
        routines.ResumeAfterPhysicsStep();
    }
    clocks.EndPhysicsSteps();

    lifecycle.RunFirstFrameHooks();
    lifecycle.RunFrameHooks();
    routines.ResumeAfterFrameHooks();
    for (Phase phase : {Phase::Navigation, Phase::Timelines, Phase::Animators, Phase::Clips, Phase::Tweens})
        Raise(phase);

    lifecycle.RunLateFrameHooks();
    for (Phase phase : {Phase::Cameras, Phase::Effects, Phase::Layout, Phase::Audio, Phase::Draw}) Raise(phase);

    routines.ResumeAtEndOfFrame();
    lifecycle.EndFrame();
}

void Engine::Run() {
    auto due = Clock::now();
    while (!Application::current().quitting()) {
        Frame();
        if (state->options.simulatedTime) continue;
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / TargetFrameRate(), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

bool Engine::exists() {
    return current != nullptr;
}

const EngineOptions& Engine::options() {
    if (!current) throw std::logic_error("no engine is running");
    return current->options;
}

Files::FolderHold* Engine::dataFolder() {
    if (!current) throw std::logic_error("no engine is running");
    return current->dataFolder ? &*current->dataFolder : nullptr;
}

Event<>& Engine::on(Phase phase) {
    return current->phases.at(static_cast<std::size_t>(phase));
}

bool Engine::RegisterService(void (*create)()) {
    EagerServices().push_back(create);
    return true;
}

std::size_t Engine::NewSlot() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void* Engine::Find(std::size_t slot) {
    if (!current) throw std::logic_error("no engine is running");
    return slot < current->slots.size() ? current->slots[slot] : nullptr;
}

void* Engine::Keep(std::size_t slot, std::shared_ptr<void> service) {
    if (slot >= current->slots.size()) current->slots.resize(slot + 1);
    current->slots[slot] = service.get();
    current->services.emplace_back(slot, std::move(service));
    return current->slots[slot];
}

}  // namespace Platform
