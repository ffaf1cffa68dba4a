/*
 * Holds what the puzzle's control states have in common: reading presses from mouse, touch or pad,
 * listening for input, and handing a part over to the state that carries it. Entry starts
 * listening and marks the state active before it sets up the panel, workbench and back button;
 * Suspend undoes the listening and the mark. Overrides of EnterState call this one first and then
 * check `isActiveState`, because entry can itself lead on to another state.
 */
#include "game/minigames/assembly/robot/states/ikea_state.h"

#include "framework/input/controls_settings.h"
#include "framework/input/gamepad/game_pad_cursor.h"
#include "framework/input/input_controller_manager.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/ui/cursor/cursor_man.h"
#include "game/minigames/assembly/robot/ikea_book_controller.h"
#include "game/minigames/assembly/robot/ikea_level.h"
#include "game/minigames/assembly/robot/ikea_minigame.h"
#include "game/minigames/assembly/robot/parts/tool.h"
#include "game/minigames/assembly/robot/ui/ikea_button.h"
#include "game/minigames/assembly/robot/ui/ikea_panel.h"
#include "game/minigames/assembly/robot/work_bench.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::States {
namespace {

using Controls::ActionCommand;
using Controls::ControlsSettings;
using Controls::InputLayer;
namespace Pointer = Controls::MiniGamePointer;

constexpr double kBookHintSeconds = 60;
constexpr float kPanelReach = 1000;
constexpr float kFarReach = 100000;

bool UseIsPressed() {
    return IkeaControl::input().IsClick(InputLayer::MiniGame, ActionCommand::USE);
}

}  // namespace

PLATFORM_TYPE(IkeaState, Component);
PLATFORM_TYPE(IkeaStateCompleted, IkeaState);

bool IkeaState::showWorkbench() const {
    return ControlsSettings::isTouchMouse();
}

bool IkeaState::click() {
    return ControlsSettings::isTouchMouse() ? Pointer::MouseIsClickDown() : UseIsPressed();
}

bool IkeaState::clickUp() {
    return ControlsSettings::isTouchMouse() ? Pointer::MouseIsClickUp() : UseIsPressed();
}

// The pad has no held press here, so this is false for it even while USE is down.
bool IkeaState::mouseDown() {
    return ControlsSettings::isTouchMouse() && Pointer::MouseIsDown();
}

void IkeaState::EnterState() {
    Log::Info("Enter State {} {}", name(), dragging() ? dragging()->ToString() : "");
    RegisterEvents();
    enterStateTime = Time::Moment::Now();
    // Has to be set before the check for a finished level below: that change of state clears it
    // again, and setting it afterwards would make a state that was already left look active.
    isActiveState = true;

    stateMachine->panel->Show(showPanel());
    showWorkbench() ? stateMachine->workbench->Show() : stateMachine->workbench->Hide();
    stateMachine->backButton->SetActive(showBack());
    if (stateMachine->activeLevel->completed) ChangeState(State::Completed);
}

void IkeaState::Suspend() {
    isActiveState = false;
    UnregisterEvents();
}

void IkeaState::DoUpdate() {
    cursorGO().setPosition(position());
    IkeaMinigame& game = *stateMachine->minigame;
    // Decided anew each frame: with the book unopened the hint is off at 60 seconds and on just
    // after, and it goes as soon as `opened` is true.
    game.ShowBookHint(!stateMachine->activeLevel->bookController->opened && game.timeInGame() > kBookHintSeconds);
}

void IkeaState::RegisterEvents() {
    Log::Info("RegisterEvents {}", name());
    input().onActionCommand.AddOnce(this, &IkeaState::OnInputEvent);
    input().onMovementEvent.AddOnce(this, &IkeaState::OnMovementEvent);
    input().onInputControlChange.AddOnce(this, &IkeaState::OnInputControlChange);
}

void IkeaState::UnregisterEvents() {
    Log::Info("UnregisterEvents {}", name());
    input().onActionCommand.RemoveAll(this);
    input().onMovementEvent.RemoveAll(this);
    input().onInputControlChange.RemoveAll(this);
}

void IkeaState::OnInputEvent(InputLayer layer, ActionCommand command) {
    if (layer != InputLayer::MiniGame || !isActiveState) return;
    if (command == ActionCommand::USE) OnUseClick();
    if (command == ActionCommand::BACK) OnBackClick();
    if (command == ActionCommand::INFO) OnInfoClick();
}

/// The way through `Interaction` looks the state up again, for the new kind of control.
void IkeaState::OnInputControlChange(Tarnwick::Settings::InputScheme) {
    ChangeState(State::Interaction);
}

// The caller owns `ready` and resets it on entry. The frame that sets it still returns true: with
// a press in frame 1 and none in frame 2, the state first acts in frame 3.
bool IkeaState::WaitsForReady(bool& ready) {
    if (ready) return false;
    ready = !click();
    return true;
}

bool IkeaState::RayHitsPanel() const {
    return stateMachine->panelCollider->Raycast(ray(), kPanelReach).has_value();
}

bool IkeaState::IsOver(Collider& collider) const {
    // Both tests are needed: a ray that starts inside the collider does not hit it, which the
    // bounds make up for, and the ray finds a collider that lies further back.
    return collider.bounds().Contains(position()) || collider.Raycast(ray(), kFarReach);
}

void IkeaState::TakeFromPanel(Vec3 cursorPosition) const {
    UI::IkeaButton& button = *stateMachine->panel->selected;
    if (dragging() || !button.CanClick()) return;
    IkeaPart* part = button.GetSelected();
    stateMachine->cursor->setPosition(cursorPosition);
    button.setInUse(true);
    // A button that gives no part is still marked as in use, and leads back to idle with an empty
    // hand.
    part ? Carry(*part) : ChangeState(State::Idle);
}

void IkeaState::Carry(IkeaPart& part) const {
    // Must come before the change of state, as the drag state dereferences `dragging` on entry.
    stateMachine->dragging = &part;
    ChangeState(dynamic_cast<Parts::Tool*>(&part) ? State::Tool : State::Dragging);
}

// The base is left out on purpose of the flow: its entry would find the level completed and ask
// for this same state again. So nothing is registered here, and `isActiveState` stays false.
void IkeaStateCompleted::EnterState() {
    Tarnwick::HUD::CursorMan::setOverrideCursorUpdate(false);
}

}  // namespace Vesk::MiniGames::Ikea::States
