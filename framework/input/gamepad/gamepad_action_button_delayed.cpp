/*
 * Turns a matching command into a timed hold. The command starts a timer and a routine that checks
 * each frame whether the button is still down; if the timer runs out first, the action fires.
 * UnClick() ends a hold in either case and can also be called from outside, so the routine checks
 * after each wait that the hold is still its own.
 */
#include "framework/input/gamepad/gamepad_action_button_delayed.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "platform/scene/type.h"

namespace Tarnwick::Controls {

PLATFORM_TYPE(GamepadActionButtonDelayed, Component);

void GamepadActionButtonDelayed::Describe(Type<GamepadActionButtonDelayed>& type) {
    type.Field("layer", &GamepadActionButtonDelayed::layer)
        .Field("command", &GamepadActionButtonDelayed::command)
        .Field("actionEvent", &GamepadActionButtonDelayed::actionEvent)
        .Field("time", &GamepadActionButtonDelayed::time)
        .Field("isEnabled", &GamepadActionButtonDelayed::isEnabled)
        .Operation("UnClick", &GamepadActionButtonDelayed::UnClick);
}

float GamepadActionButtonDelayed::f() const {
    return duration ? duration->f() : 0;
}

void GamepadActionButtonDelayed::OnCreate() {
    if (ControlsSettings::isGamePadKeyboard()) Listen();
    if (InputControllerManager* input = InputControllerManager::S()) {
        // When play starts with a pointer, this is what makes the button begin to listen once the
        // scheme changes.
        input->onInputControlChange.Add(this, &GamepadActionButtonDelayed::OnInputInputSchemeChange);
    }
}

void GamepadActionButtonDelayed::OnDisable() {
    // A hold cut short by disabling still sends its end event, so listeners such as a progress
    // view are not left showing.
    if (showing_) UnClick();
}

void GamepadActionButtonDelayed::OnInputInputSchemeChange(Settings::InputScheme /*scheme*/) {
    Listen();
}

void GamepadActionButtonDelayed::Listen() {
    if (InputControllerManager* input = InputControllerManager::S()) {
        input->onActionCommand.AddOnce(this, &GamepadActionButtonDelayed::OnActionCommand);
    }
}

void GamepadActionButtonDelayed::OnActionCommand(InputLayer eventLayer, ActionCommand eventCommand) {
    if (eventCommand != command) return;
    // The same command arriving on another layer, or while the button is not enabled, cancels a
    // hold already running as well as refusing a new one.
    shouldBreak = !isEnabled || !InputByLayerHelper::Contains(layer, eventLayer);
    if (shouldBreak) {
        if (showing_) UnClick();
        return;
    }
    // The timer is set before onClick fires, so a listener that reads f() sees the new hold and
    // not the old one.
    duration.emplace(time);
    onClick();
    Start(CheckDelay());
}

Routine GamepadActionButtonDelayed::CheckDelay() {
    // Each hold takes its own number. If a second press arrives during hold 1, serial becomes 2,
    // and the first routine finds the mismatch after its wait and quits without ending the new
    // hold.
    const int ownSerial = ++serial;
    showing_ = true;
    const Ref<InputControllerManager> input = InputControllerManager::S();
    while (duration && !duration->over() && input->IsDown(command) && !shouldBreak) {
        co_await NextFrame();
        // An empty timer here means UnClick() has already run during the wait; leaving now avoids
        // sending the end event twice.
        if (serial != ownSerial || !duration) co_return;
    }
    if (!showing_) co_return;
    // An early release leaves the timer unfinished, so the action is skipped, yet the end event
    // below is still sent.
    if (duration && duration->over()) actionEvent();
    UnClick();
}

void GamepadActionButtonDelayed::UnClick() {
    duration.reset();
    onUnClick();
    showing_ = false;
}

}  // namespace Tarnwick::Controls
