/*
 * Turns the pointer or the keys into press and release events, once a frame and only while the
 * controls are active. The current control scheme decides which of the two devices is asked.
 */
#include "game/minigames/arcade/runner/runner_input.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/input/mini_game_pointer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Runner {

using namespace Tarnwick::Controls;

PLATFORM_TYPE(RunnerInput, Component);

void RunnerInput::OnFrame() {
    if (!isControlsActive()) return;
    const InputControllerManager& keys = *InputControllerManager::S();
    const bool pointer = ControlsSettings::isTouchMouse();
    // The press is tested first, so a frame that has both raises onClickDown alone.
    if (pointer ? MiniGamePointer::MouseIsClickDown() : keys.AnySimpleKeyDown(layer)) {
        onClickDown();
    } else if (pointer ? MiniGamePointer::MouseIsClickUp() : keys.AnySimpleKeyUp(layer)) {
        onClickUp();
    }
}

}  // namespace Vesk::MiniGames::Runner
