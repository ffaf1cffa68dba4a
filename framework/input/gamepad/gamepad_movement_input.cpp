/*
 * Converts stick movement on a chosen layer into one of four directions and fires the scene event
 * listed for it. A repeat timer paces the events while the stick is held over, and letting the
 * stick return to rest resets it. It is subscribed to the movement event only while enabled.
 */
#include "framework/input/gamepad/gamepad_movement_input.h"

#include <algorithm>

#include "framework/input/input_controller_manager.h"
#include "platform/scene/type.h"

namespace Tarnwick::Controls {
namespace {

GamepadMovementInput::Direction DirectionOf(Vec2 step) {
    using enum GamepadMovementInput::Direction;
    // The horizontal part wins if both parts are set: (1, 1) gives Right. A zero step would come
    // out as Down, so callers must pass a real step.
    if (step.x != 0) return step.x > 0 ? Right : Left;
    return step.y > 0 ? Up : Down;
}

}  // namespace

PLATFORM_TYPE(GamepadMovementInput, Component);

void GamepadMovementInput::Entry::Describe(Type<Entry>& type) {
    type.Field("direction", &Entry::direction).Field("command", &Entry::command);
}

void GamepadMovementInput::Describe(Type<GamepadMovementInput>& type) {
    type.Field("inputLayer", &GamepadMovementInput::inputLayer)
        .Field("stickThreshold", &GamepadMovementInput::stickThreshold)
        .Field("timeToMoveAgain", &GamepadMovementInput::timeToMoveAgain)
        .Field("isControlsActive", &GamepadMovementInput::isControlsActive)
        .Field("activeGO", &GamepadMovementInput::activeGO)
        .Field("commands", &GamepadMovementInput::commands)
        .Operation("ActivateCommand", &GamepadMovementInput::ActivateCommand);
}

void GamepadMovementInput::OnEnable() {
    if (InputControllerManager* input = InputControllerManager::S()) {
        input->onMovementEvent.AddOnce(this, &GamepadMovementInput::OnMovementEvent);
    }
}

void GamepadMovementInput::OnDisable() {
    if (InputControllerManager* input = InputControllerManager::S()) {
        input->onMovementEvent.Remove(this, &GamepadMovementInput::OnMovementEvent);
    }
}

void GamepadMovementInput::OnMovementEvent(InputLayer layer, Vec2 stick) {
    // These tests come before the rest check, so while the controls are off or the node is
    // inactive, a released stick does not reset the repeat timer.
    if (!isControlsActive || (activeGO && !activeGO->active())) return;
    if (!InputByLayerHelper::Contains(inputLayer, layer)) return;
    if (glm::length(stick) < StickRepeat::kRestLength) {
        toggleTime.Reset();
        return;
    }
    const auto step = MainDirection(stick, stickThreshold);
    // A stick that has left rest but gives no main direction stops here; it neither fires a
    // command nor touches the timer.
    if (!step || !toggleTime.IsDue(timeToMoveAgain)) return;
    ActivateCommand(DirectionOf(*step));
    // The timer advances only after a direction has been handled, and it does so even when no
    // entry exists for that direction.
    toggleTime.Step();
}

void GamepadMovementInput::ActivateCommand(Direction direction) {
    // A direction with no entry is ignored. The stick yields just the four main directions, so a
    // diagonal entry such as UpRight fires only when this operation is called with it directly.
    const auto entry = std::ranges::find(commands, direction, &Entry::direction);
    if (entry != commands.end()) entry->command();
}

}  // namespace Tarnwick::Controls
