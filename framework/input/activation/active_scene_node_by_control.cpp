/*
 * Shows or hides scene nodes by the way the game is being controlled. ActiveSceneNodeByControl
 * sets its own node once, after the reference helper is initialized.
 * ActiveSceneNodeByControlHandler listens to the input manager and sets that component's node
 * again on each change of scheme.
 */
#include "framework/input/activation/active_scene_node_by_control.h"

#include <algorithm>

#include "framework/core/reference_helper.h"
#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "platform/scene/type.h"

namespace Tarnwick::Controls {

PLATFORM_TYPE(ActiveSceneNodeByControl, Component);
PLATFORM_TYPE(ActiveSceneNodeByControlHandler, Component);

void ActiveSceneNodeByControl::Describe(Type<ActiveSceneNodeByControl>& type) {
    type.Field("controlType", &ActiveSceneNodeByControl::controlType)
        .Field("controlTypes", &ActiveSceneNodeByControl::controlTypes)
        .ShortForm("controlType");
}

void ActiveSceneNodeByControl::OnFirstFrame() {
    Start(ApplyWhenReady());
}

Routine ActiveSceneNodeByControl::ApplyWhenReady() {
    co_await Until([] { return Components::ReferenceHelper::isInitialized(); });
    const ControlType current = ControlsSettings::controlType();
    // Either field can match, so with an empty list controlType alone decides.
    node().SetActive(current == controlType || std::ranges::count(controlTypes, current) > 0);
}

void ActiveSceneNodeByControlHandler::Describe(Type<ActiveSceneNodeByControlHandler>& type) {
    type.Field("activeSceneNodeByControl", &ActiveSceneNodeByControlHandler::activeSceneNodeByControl)
        .Field("activeOnKeyboard", &ActiveSceneNodeByControlHandler::activeOnKeyboard)
        .Field("activateTouchOnly", &ActiveSceneNodeByControlHandler::activateTouchOnly);
}

void ActiveSceneNodeByControlHandler::OnFirstFrame() {
    // Without a manager there is no subscription, and the node keeps its state. Subscribing
    // switches nothing by itself.
    if (InputControllerManager* input = InputControllerManager::S()) {
        input->onInputControlChange.Add(this, &ActiveSceneNodeByControlHandler::OnInputControlChange);
    }
}

void ActiveSceneNodeByControlHandler::OnInputControlChange(Settings::InputScheme scheme) {
    const bool touch = scheme == Settings::InputScheme::Touch;
    const bool mouse = scheme == Settings::InputScheme::Mouse;
    // With activeOnKeyboard set, touch and mouse hide the node, any other scheme shows it, and
    // activateTouchOnly has no say. Otherwise touch shows it, and mouse does so unless
    // activateTouchOnly is set.
    const bool active = activeOnKeyboard ? !touch && !mouse : touch || (mouse && !activateTouchOnly);
    activeSceneNodeByControl->node().SetActive(active);
}

}  // namespace Tarnwick::Controls
