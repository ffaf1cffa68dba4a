/*
 * Applies one of four performance profiles to the application and announces the change. A single
 * instance claims the registration, survives scene loads and sets the normal profile on its first
 * frame. Later requests go through SetPerformance, which looks the state up in a table by its
 * number.
 */
#include "framework/core/loading/performance_man.h"

#include <array>
#include <optional>

#include "framework/core/singleton.h"
#include "platform/core/application.h"
#include "platform/render/screen.h"
#include "platform/scene/type.h"

namespace Tarnwick::Performancer {
namespace {

using LoadPriority = Application::LoadPriority;

/// What is left out stays as the last profile set it.
struct Profile {
    int frameRate;
    // Without a value, the setting is not changed: Normal after Loading leaves the vertical sync
    // count at 2, until Pan sets it to 1.
    std::optional<int> vSyncCount;
    std::optional<LoadPriority> loadPriority;
};

/// In the order of `PerformanceMan::State`.
constexpr std::array<Profile, 4> kProfiles{{
    {.frameRate = 30, .loadPriority = LoadPriority::Normal},
    {.frameRate = 30, .loadPriority = LoadPriority::Normal},
    {.frameRate = 30, .vSyncCount = 2, .loadPriority = LoadPriority::High},
    {.frameRate = 60, .vSyncCount = 1},
}};

}  // namespace

PLATFORM_TYPE(PerformanceMan, Component);

void PerformanceMan::Describe(Type<PerformanceMan>& type) {
    type.Operation("SetPerformance", &PerformanceMan::SetPerformance);
}

PerformanceMan* PerformanceMan::S() {
    return Utils::Registered<PerformanceMan>::instance;
}

void PerformanceMan::OnCreate() {
    if (Utils::Registered<PerformanceMan>::Claim(this)) {
        Scenes::KeepAcrossLoads(node());
    } else {
        // Removes just this component; the node and whatever else is on it stay.
        Destroy();
    }
}

void PerformanceMan::OnFirstFrame() {
    // A duplicate that failed to claim the registration must not apply a profile.
    if (S() == this) SetPerformance(State::Normal);
}

void PerformanceMan::SetPerformance(State next) {
    Application& application = Application::current();
    // Init has no row in the table, so it must be turned away before the lookup. Asking for the
    // current state raises no event.
    if (!application.isPlaying || next == state || next == State::Init) return;
    state = next;

    const Profile& profile = kProfiles.at(static_cast<std::size_t>(state));
    application.targetFrameRate = profile.frameRate;
    application.vSyncCount = profile.vSyncCount.value_or(application.vSyncCount);
    application.loadPriority = profile.loadPriority.value_or(application.loadPriority);
    if (state == State::Normal) {
        Log::Info("Screen Refresh rate: {}", Screen::currentMode().refreshRate);
        Log::Info("Setting target FPS: {}", profile.frameRate);
    }
    // Raised last, so listeners find the new settings in place.
    onStateChange(state);
}

}  // namespace Tarnwick::Performancer
