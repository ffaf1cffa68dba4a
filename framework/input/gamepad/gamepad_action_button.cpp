/*
 * Listens for action commands from the input manager and fires the scene event when both the
 * command and the layer match. Subscription is tried at creation, for pad or keyboard play, and
 * again on each enable under any scheme.
 */
#include "framework/input/gamepad/gamepad_action_button.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "platform/scene/type.h"

namespace Tarnwick::Controls {

PLATFORM_TYPE(GamepadActionButton, Component);

void GamepadActionButton::Describe(Type<GamepadActionButton>& type) {
    type.Field("layer", &GamepadActionButton::layer)
        .Field("command", &GamepadActionButton::command)
        .Field("actionEvent", &GamepadActionButton::actionEvent);
}

void GamepadActionButton::OnCreate() {
    if (ControlsSettings::isGamePadKeyboard()) Listen();
}

void GamepadActionButton::OnEnable() {
    Listen();
}

void GamepadActionButton::Listen() {
    if (InputControllerManager* input = InputControllerManager::S()) {
        // AddOnce matters because creation and every later enable come through here; a second
        // subscription would fire the event twice for one press.
        input->onActionCommand.AddOnce(this, &GamepadActionButton::OnActionCommand);
    }
}

void GamepadActionButton::OnActionCommand(InputLayer eventLayer, ActionCommand eventCommand) {
    if (eventCommand == command && InputByLayerHelper::Contains(layer, eventLayer)) actionEvent();
}

}  // namespace Tarnwick::Controls
