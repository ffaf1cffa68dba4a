/*
 * Holds the states that pointer and pad share, and ends a drag in a fixed order: the plate is let
 * go, the state moves on, and the listeners hear of it last.
 */
#include "game/minigames/logic/plate_lock/plate_controls.h"

#include "game/minigames/logic/plate_lock/plate.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DreamLock {

PLATFORM_TYPE(PlateControls, Tarnwick::Controls::AControls);

void PlateControls::Describe(Type<PlateControls>& type) {
    type.Field("plates", &PlateControls::plates);
}

void PlateControls::EnableControls() {
    state = State::ToIdle;
}

void PlateControls::DisableControls() {
    if (canDisable()) {
        state = State::Lock;
    } else {
        Log::Error("Can't lock while dragging");
    }
}

void PlateControls::Rest() {
    state = isControlsActive() ? State::ToIdle : State::Lock;
}

void PlateControls::OnEndDragPlate() {
    draggingPlate->EndDrag(false);
    draggingPlate = nullptr;
    // This must come before the event, since a listener may switch the controls off and
    // `DisableControls` refuses during a drag.
    Rest();
    onUserFinishedAction();
}

}  // namespace Vesk::MiniGames::DreamLock
