/*
 * Adds an input layer to the layer manager and removes it again, following either this component's
 * enabled state or the node's visibility to a camera. changeStateAt picks which of the two
 * applies. Both ways go through HoldLayer, which does nothing when there is no manager.
 */
#include "framework/input/activation/auto_set_gamepad_input_layer.h"

#include "framework/core/utils/geometry.h"
#include "framework/input/input_layer_manager.h"
#include "framework/ui/selectors/selection_group.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Tarnwick::Controls {

PLATFORM_TYPE(AutoSetGamepadInputLayer, Component);

void AutoSetGamepadInputLayer::Describe(Type<AutoSetGamepadInputLayer>& type) {
    type.Field("changeStateAt", &AutoSetGamepadInputLayer::changeStateAt)
        .Field("layer", &AutoSetGamepadInputLayer::layer)
        .Field("camToCheck", &AutoSetGamepadInputLayer::camToCheck)
        .Field("selectionGroup", &AutoSetGamepadInputLayer::selectionGroup);
}

void AutoSetGamepadInputLayer::OnEnable() {
    if (changeStateAt == ChangeStateAt::GameEnableChange) HoldLayer(true);
    if (selectionGroup) selectionGroup->UpdateSelection();
    // Checks visibility at once instead of leaving it to the next frame.
    OnFrame();
}

void AutoSetGamepadInputLayer::OnFrame() {
    if (changeStateAt != ChangeStateAt::CameraVisible) return;
    // The main camera is looked up while none is set, and then kept. With no camera at all the
    // node counts as not visible.
    if (!camToCheck) camToCheck = Camera::main();
    const bool visible = camToCheck && Utils::ComponentExtension::IsVisibleFrom(*camToCheck, node());
    // Only a change acts: visible, visible, hidden adds the layer once and removes it once.
    if (std::exchange(isCameraVisible, visible) != visible) HoldLayer(visible);
}

void AutoSetGamepadInputLayer::OnDisable() {
    // One that watches a camera keeps its layer while it is disabled.
    if (changeStateAt == ChangeStateAt::GameEnableChange) HoldLayer(false);
}

void AutoSetGamepadInputLayer::HoldLayer(bool hold) const {
    InputLayerManager* stack = InputLayerManager::S();
    if (!stack) return;
    if (hold) {
        stack->AddLayer(layer);
    } else {
        stack->RemoveLayer(layer);
    }
}

}  // namespace Tarnwick::Controls
