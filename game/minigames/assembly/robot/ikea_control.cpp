/*
 * Runs the bench as a state machine: state names what the player is doing, and stateBank supplies
 * the IkeaState object that handles it for the input device in use. Frames and button clicks are
 * passed to that object, and ChangeState leaves one and enters the next. The minigame's start and
 * close events enter and suspend the current state without changing which one it is.
 */
#include "game/minigames/assembly/robot/ikea_control.h"

#include <algorithm>
#include <stdexcept>

#include "framework/input/controls_settings.h"
#include "framework/input/gamepad/game_pad_cursor.h"
#include "framework/input/input_controller_manager.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/ui/cursor/cursor_man.h"
#include "game/minigames/assembly/robot/ikea_level.h"
#include "game/minigames/assembly/robot/ikea_minigame.h"
#include "game/minigames/assembly/robot/parts/circuit_box.h"
#include "game/minigames/assembly/robot/states/ikea_state.h"
#include "game/minigames/assembly/robot/ui/ikea_panel.h"
#include "game/minigames/assembly/robot/work_bench.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea {

using Controls::ControlsSettings;

PLATFORM_TYPE(IkeaControl, Component);

void IkeaControl::StateEntry::Describe(Type<StateEntry>& type) {
    type.Field("state", &StateEntry::state)
        .Field("ikeaState", &StateEntry::ikeaState)
        .Field("supportedControls", &StateEntry::supportedControls);
}

void IkeaControl::Describe(Type<IkeaControl>& type) {
    type.Field("state", &IkeaControl::state)
        .Field("cam", &IkeaControl::cam)
        .Field("minigame", &IkeaControl::minigame)
        .Field("activeLevel", &IkeaControl::activeLevel)
        .Field("cursor", &IkeaControl::cursor)
        .Field("normalCursorCollider", &IkeaControl::normalCursorCollider)
        .Field("circuitCursorCollider", &IkeaControl::circuitCursorCollider)
        .Field("normalCursorSpeed", &IkeaControl::normalCursorSpeed)
        .Field("circuitOpenCursorSpeed", &IkeaControl::circuitOpenCursorSpeed)
        .Field("circuit", &IkeaControl::circuit)
        .Field("panelCollider", &IkeaControl::panelCollider)
        .Field("positionZ", &IkeaControl::positionZ)
        .Field("stateBank", &IkeaControl::stateBank)
        .Field("cursorGO", &IkeaControl::cursorGO)
        .Field("panel", &IkeaControl::panel)
        .Field("backButton", &IkeaControl::backButton)
        .Field("workbench", &IkeaControl::workbench)
        .Operation("OnBookClick", &IkeaControl::OnBookClick)
        .Operation("OnBackClick", &IkeaControl::OnBackClick);
}

Controls::ControlType IkeaControl::controlType() {
    return ControlsSettings::controlType();
}

Controls::InputControllerManager& IkeaControl::input() {
    return *Ref(Controls::InputControllerManager::S());
}

Vec3 IkeaControl::position() const {
    // Pad and keyboard move a cursor object that has a place in the world. Finger and mouse give
    // only a screen point, which needs positionZ as its depth to become one.
    if (!ControlsSettings::isTouchMouse()) return cursor->position();
    return cam->ScreenToWorldPoint({Vec2(Controls::MiniGamePointer::mousePosition()), positionZ});
}

const std::vector<Ref<IkeaPart>>& IkeaControl::parts() const {
    return activeLevel->availableParts;
}

std::vector<Ref<IkeaPart>> IkeaControl::slots() const {
    // The level is told what is being dragged, so the answer can differ with the piece in hand.
    return activeLevel->GetSlots(dragging);
}

bool IkeaControl::controlsEnabled() const {
    // The order matters: activeLevel may be null and has to be tested before completed is read.
    return minigame->gameOn && activeLevel && !activeLevel->completed;
}

States::IkeaState& IkeaControl::activeState() const {
    const Controls::ControlType type = controlType();
    for (const StateEntry& entry : stateBank) {
        // An empty list admits any device, but the state object has the last word through
        // SupportsControlType. The first match wins: if Idle is listed once for another device and
        // then with an empty list, the first entry is passed over and the second is taken.
        const bool listed = entry.supportedControls.empty() || std::ranges::count(entry.supportedControls, type) > 0;
        if (entry.state == state && listed && entry.ikeaState->SupportsControlType(type)) return *entry.ikeaState;
    }
    // Throwing lets callers use the result without a null test, so the bank has to cover each
    // state for each device it can be reached with.
    throw std::logic_error(fmt::format("{} has no state {} for {}", name(), EnumName(state), EnumName(type)));
}

bool IkeaControl::allowBook() const {
    return activeState().allowBook();
}

void IkeaControl::OnCreate() {
    // Every state gets its way back to this control before the handlers below can enter one.
    for (const StateEntry& entry : stateBank) entry.ikeaState->stateMachine = this;
    minigame->onStart.Add(this, &IkeaControl::OnStart);
    minigame->onClose.Add(this, &IkeaControl::OnClose);
}

void IkeaControl::OnStart() {
    currentState = &activeState();
    // After a close this is the state that was suspended, with no ExitState in between, so
    // EnterState has to cope with being called on a state that was never left.
    currentState->EnterState();
}

/// The state is only made deaf, not left, so that the puzzle reopens just as it was.
void IkeaControl::OnClose() {
    if (currentState) currentState->Suspend();
    Tarnwick::HUD::CursorMan::setOverrideCursorUpdate(false);
}

void IkeaControl::OnFrame() {
    if (!controlsEnabled()) return;
    // Looked up anew in each frame, so a change of device takes effect here. If DoUpdate changes
    // the state, the new one gets its first update in the next frame.
    States::IkeaState& active = activeState();
    cursor->node().SetActive(active.useCursor());
    active.DoUpdate();
}

void IkeaControl::ChangeState(State next) {
    // Asking for the present state does nothing; it is not left and entered afresh.
    if (next == state) return;
    // The old state is left while state still names it. The assignment then has to come before
    // activeState, which searches the bank by that value.
    if (currentState) currentState->ExitState();
    state = next;
    currentState = &activeState();
    currentState->EnterState();
    // Comes last because it asks whether the circuit is open, and leaving or entering a state may
    // have changed that.
    SetCursorSettings();
}

void IkeaControl::SetCursorSettings() {
    // Speed and collider are chosen by the same test, so the cursor does not mix the settings for
    // an open circuit with the normal ones.
    cursor->speed = circuit->isOpen() ? circuitOpenCursorSpeed : normalCursorSpeed;
    cursor->collider = circuit->isOpen() ? circuitCursorCollider : normalCursorCollider;
}

void IkeaControl::OnBookClick() {
    // The click is left to the active state, so what the book button does depends on what the
    // player is doing; the back button works the same way.
    activeState().OnInfoClick();
}

void IkeaControl::OnBackClick() {
    activeState().OnBackClick();
}

}  // namespace Vesk::MiniGames::Ikea
