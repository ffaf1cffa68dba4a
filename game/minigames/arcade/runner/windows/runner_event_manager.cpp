/*
 * Keeps track of the open timeline window and whether it was answered. UpdateEvent is told the
 * current window, ClickDown records an answer to it, and onMiss fires when a window gives way to
 * none without one.
 */
#include "game/minigames/arcade/runner/windows/runner_event_manager.h"

#include "platform/scene/type.h"

namespace Vesk::MiniGames::Runner {

PLATFORM_TYPE(RunnerEventManager, Component);

void RunnerEventManager::Describe(Type<RunnerEventManager>& type) {
    type.Field("onMiss", &RunnerEventManager::onMiss)
        .Operation("ClickDown", &RunnerEventManager::ClickDown)
        .Operation("Reset", &RunnerEventManager::Reset);
}

void RunnerEventManager::UpdateEvent(const Window* window) {
    if (window == followed) return;
    if (!window) {
        // The followed window can't be null here, and activeEvent is set and cleared together with
        // it, so there is a value to read. The copy outlives a handler that calls Reset.
        const Window ended = *activeEvent;
        if (!(ended.eventType == RunnerEventType::DragUp ? upOK : downOK)) onMiss(ended);
    }
    followed = window;
    activeEvent = window ? std::optional(*window) : std::nullopt;
    downOK = false;
    upOK = false;
}

bool RunnerEventManager::ClickDown() {
    if (activeEvent) downOK = true;
    return activeEvent.has_value();
}

void RunnerEventManager::Reset() {
    followed = nullptr;
    activeEvent.reset();
}

}  // namespace Vesk::MiniGames::Runner
