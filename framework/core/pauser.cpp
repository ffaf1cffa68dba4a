/*
 * Keeps a single pause flag in the engine and, when it flips, passes the new value to the
 * timelines and clips listed in the scene's registry, if there is one.
 */
#include "framework/core/pauser.h"

#include "framework/core/reference_helper.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/presentation/clips/clip_ref.h"
#include "platform/core/engine.h"

namespace Tarnwick::Utils::Pauser {
namespace {

using Components::ReferenceHelper;

struct PauseState {
    bool paused = false;
};

template <class T>
void SetPause(const std::vector<Ref<T>>& players, bool value) {
    for (T* player : players) {
        if (player) player->SetPause(value);
    }
}

}  // namespace

bool isPaused() {
    return Engine::Get<PauseState>().paused;
}

void Pause(bool value) {
    if (value == isPaused()) return;
    PauseAllTimelines(value);
    if (const auto* registry = ReferenceHelper::instance()) SetPause(registry->clipRefs, value);
    Engine::Get<PauseState>().paused = value;
}

// Called on its own, this leaves the flag alone, so isPaused answers as it did before.
void PauseAllTimelines(bool value) {
    if (const auto* registry = ReferenceHelper::instance()) SetPause(registry->timelineControllers, value);
}

}  // namespace Tarnwick::Utils::Pauser
