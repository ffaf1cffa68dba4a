#pragma once

#include <optional>

#include "framework/core/prelude.h"
#include "platform/timeline/cue.h"

namespace Vesk::MiniGames::Runner {

PLATFORM_ENUM(RunnerEventType, Single, DragDown, DragUp);

namespace RunnerEvent {

/// A stretch of a timeline in which the player should press or let go.
struct RunnerEventBehaviour : CueBehaviour {
    RunnerEventType eventType = RunnerEventType::Single;
};

}  // namespace RunnerEvent

/// Follows a timeline's windows, and reports those that end unanswered. The chase judges by its zones instead.
class RunnerEventManager : public Component {
public:
    using Window = RunnerEvent::RunnerEventBehaviour;

    static void Describe(Type<RunnerEventManager>& type);

    static inline Event<> LevelComplete;

    /// A copy, as the timeline may drop its own at any time.
    std::optional<Window> activeEvent;
    bool downOK = false;
    /// No release sets it, so a `DragUp` window always ends as missed.
    bool upOK = false;
    Event<const Window&> onMiss;

    /// Null between windows.
    void UpdateEvent(const Window* window);
    /// Whether a window is open.
    bool ClickDown();
    bool ClickUp() const { return downOK; }
    void Reset();

private:
    const Window* followed = nullptr;  // only compared
};

}  // namespace Vesk::MiniGames::Runner
