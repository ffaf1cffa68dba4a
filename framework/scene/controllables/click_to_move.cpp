/*
 * Sends a fixed movement to a timeline state on every frame in which the pointer is down and the
 * chosen input layer is current.
 */
#include "framework/scene/controllables/click_to_move.h"

#include "framework/input/input_controller_manager.h"
#include "framework/pnc/states/timeline_state.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Controllables {

PLATFORM_TYPE(ClickToMove, Component);

void ClickToMove::Describe(Type<ClickToMove>& type) {
    type.Field("inputLayer", &ClickToMove::inputLayer)
        .Field("movement", &ClickToMove::movement)
        .Field("state", &ClickToMove::state);
}

void ClickToMove::OnFrame() {
    const auto* input = Controls::InputControllerManager::S();
    // Without an input manager nothing is sent. `state` is not tested, so it must be set.
    if (input && input->currentLayer() == inputLayer && input->MouseIsDown()) state->OnMovementEvent(movement);
}

}  // namespace Tarnwick::PnC::Controllables
