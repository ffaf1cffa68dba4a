/*
 * Turns stick movement into a drag of the selected plate. A push beyond the dead zone starts or
 * continues the drag and sets `change`, which `OnFrame` clears. A frame that finds it already
 * clear takes the stick as released and ends the drag, so a held stick has to send movement
 * between frames. USE and the toggles move the selection instead.
 */
#include "game/minigames/logic/plate_lock/plates_gamepad_controls.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "game/minigames/logic/plate_lock/plate.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DreamLock {

using namespace Tarnwick::Controls;

namespace {
constexpr float kDeadZone = 0.3f;
}

PLATFORM_TYPE(PlatesGamepadControls, PlateControls);

void PlatesGamepadControls::Describe(Type<PlatesGamepadControls>& type) {
    type.Field("inputLayer", &PlatesGamepadControls::inputLayer)
        .Field("anglePerTick", &PlatesGamepadControls::anglePerTick)
        .Field("onPlateChange", &PlatesGamepadControls::onPlateChange)
        .Field("selectedIndex", &PlatesGamepadControls::selectedIndex);
}

Plate& PlatesGamepadControls::activePlate() const {
    // `at` throws when the index lies outside the list, as it does when there are no plates.
    return *plates.at(selectedIndex);
}

void PlatesGamepadControls::OnEnable() {
    if (InputControllerManager* input = InputControllerManager::S()) {
        input->onActionCommand.AddOnce(this, &PlatesGamepadControls::OnActionCommand);
        input->onMovementEvent.AddOnce(this, &PlatesGamepadControls::OnMovementEvent);
    }
}

void PlatesGamepadControls::OnDisable() {
    if (InputControllerManager* input = InputControllerManager::S()) {
        input->onActionCommand.Remove(this, &PlatesGamepadControls::OnActionCommand);
        input->onMovementEvent.Remove(this, &PlatesGamepadControls::OnMovementEvent);
    }
}

void PlatesGamepadControls::OnFrame() {
    if (std::exchange(change, false)) return;
    if (state == State::Drag) {
        OnEndDragPlate();  // also when the pad has been put down in mid-turn
    } else if (ControlsSettings::isGamePadKeyboard()) {
        // This is tested before the change to `Idle` below, so the highlight comes one frame after
        // the state has settled.
        if (state == State::Idle) activePlate().setIsSelected(true);
        if (state == State::ToIdle) state = State::Idle;
    }
}

bool PlatesGamepadControls::Listens(InputLayer eventLayer) const {
    return state != State::Lock && eventLayer == inputLayer && ControlsSettings::isGamePadKeyboard();
}

void PlatesGamepadControls::OnMovementEvent(InputLayer eventLayer, Vec2 movement) {
    // After a drag the state is `ToIdle`, and a new push waits until a frame has made it `Idle`.
    if (!Listens(eventLayer) || state == State::ToIdle) return;
    // The stronger axis decides, with its sign: (0.5, -0.8) gives -0.8.
    const float push = std::abs(movement.x) > std::abs(movement.y) ? movement.x : movement.y;
    if (std::abs(push) <= kDeadZone) return;

    // Only the first event of a push takes hold of the plate; later ones find `Drag` and just turn
    // it further.
    if (std::exchange(state, State::Drag) == State::Idle) activePlate().StartDrag();
    // Half a push at 90 degrees a second turns the plate 0.9 degrees in a frame of 0.02 seconds.
    activePlate().Rotate(push * anglePerTick * Time::delta());
    draggingPlate = &activePlate();
    change = true;
}

void PlatesGamepadControls::OnActionCommand(InputLayer eventLayer, ActionCommand command) {
    if (!Listens(eventLayer)) return;
    if (command == ActionCommand::USE || command == ActionCommand::TOGGLE_RIGHT) {
        MoveSelection(1);
        if (onPlateChange) onPlateChange->Play();
    } else if (command == ActionCommand::TOGGLE_LEFT) {
        MoveSelection(-1);
    }
}

/// A plate that was turning is left where it stands, unsnapped.
void PlatesGamepadControls::MoveSelection(int by) {
    const int count = static_cast<int>(plates.size());
    activePlate().setIsSelected(false);
    // With 3 plates, -1 from index 0 gives (0 - 1 + 3) % 3 = 2.
    selectedIndex = (selectedIndex + by + count) % count;
    activePlate().setIsSelected(true);
    // Leaving `Drag` here, without `OnEndDragPlate`, is what spares the old plate its snap and the
    // listeners a report.
    Rest();
}

}  // namespace Vesk::MiniGames::DreamLock
