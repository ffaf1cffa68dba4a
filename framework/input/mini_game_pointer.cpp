/*
 * Reads the pointer button through a filter that asks the input manager where the current press
 * began. Any query in the frame of a press may be the one that fixes that answer.
 */
#include "framework/input/mini_game_pointer.h"

#include "framework/input/input_controller_manager.h"
#include "platform/input/input.h"

namespace Tarnwick::Controls::MiniGamePointer {
namespace {

ButtonState VisibleButton() {
    InputControllerManager* input = InputControllerManager::S();
    // Without a manager the button is passed on unfiltered.
    return input && input->PressBeganOnPopup() ? ButtonState{} : Input::pointerButton();
}

}  // namespace

bool MouseIsDown() {
    return VisibleButton().held;
}

bool MouseIsClickDown() {
    return VisibleButton().pressed;
}

bool MouseIsClickUp() {
    return VisibleButton().released;
}

Vec3 mousePosition() {
    return {Input::pointerPosition(), 0};
}

}  // namespace Tarnwick::Controls::MiniGamePointer
