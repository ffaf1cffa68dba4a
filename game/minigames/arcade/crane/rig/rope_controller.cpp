/*
 * Gathers gamepad, mouse and touch input into two calls: Move on the wheel and SetPull on the
 * magnet. The pointer's values are stored by MouseMove and ClickMagnet and used in OnFrame, while
 * gamepad movement goes to the wheel as its event arrives. The scale's sequence flag shuts out the
 * player's input.
 */
#include "game/minigames/arcade/crane/rig/rope_controller.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/input/mini_game_pointer.h"
#include "game/minigames/arcade/crane/machine/scale.h"
#include "game/minigames/arcade/crane/rig/crane_pointer.h"
#include "game/minigames/arcade/crane/rig/magnet.h"
#include "game/minigames/arcade/crane/rig/rope_wheel.h"
#include "game/minigames/arcade/crane/rope_magnet_mini_game.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::RopeMagnet {

using namespace Tarnwick::Controls;

PLATFORM_TYPE(RopeController, Component);

void RopeController::Describe(Type<RopeController>& type) {
    type.Field("ropeWheel", &RopeController::ropeWheel)
        .Field("magnet", &RopeController::magnet)
        .Field("miniGame", &RopeController::miniGame)
        .Field("scale", &RopeController::scale)
        .Field("placeToGoX", &RopeController::placeToGoX)
        .Operation("ClickMagnet", &RopeController::ClickMagnet);
}

bool RopeController::cutIsOn() const {
    return scale->theSequenceIsOn;
}

bool RopeController::magnetActive() const {
    // The stored pointer state counts only under touch or mouse; the USE command works under every
    // scheme, and is the sole source otherwise.
    if (ControlsSettings::isTouchMouse() && mouseMagnetOn) return true;
    const auto* input = InputControllerManager::S();
    return input && input->IsDown(ActionCommand::USE);
}

void RopeController::MouseMove(Vec2 value) {
    if (miniGame->gameOn) mouseValue = value;
}

void RopeController::ClickMagnet(bool on) {
    if (miniGame->gameOn) mouseMagnetOn = on;
}

void RopeController::OnEnable() {
    if (auto* input = InputControllerManager::S()) input->onMovementEvent.AddOnce(this, &RopeController::OnGamepadMove);
}

void RopeController::OnDisable() {
    if (auto* input = InputControllerManager::S()) input->onMovementEvent.RemoveAll(this);
}

void RopeController::OnGamepadMove(InputLayer, Vec2 movement) {
    // The event can arrive during a delivery, when it would work against the parking in OnFrame.
    if (miniGame->gameOn && !cutIsOn()) ropeWheel->Move(movement);
}

void RopeController::OnFrame() {
    if (!miniGame->gameOn) return;
    if (cutIsOn()) {
        // Pushes left each frame until x is no longer above placeToGoX, by default -30. Returning
        // here also skips SetPull, so the magnet keeps the state it had.
        if (ropeWheel->root->localPosition().x > placeToGoX) ropeWheel->Move({-1, 0});
        return;
    }
    if (ControlsSettings::isTouchMouse()) ropeWheel->Move(mouseValue);
    // CranePointer keeps the magnet on after the button is up, until it has caught up with the
    // finger. Reading the button here as well would drop the load early.
    if (ControlsSettings::isMouse() && !LedByPointer()) ReadMouseButton();
    magnet->SetPull(magnetActive());
}

bool RopeController::LedByPointer() const {
    const auto* pointer = node().Get<CranePointer>();
    return pointer && pointer->enabled();
}

void RopeController::ReadMouseButton() {
    if (MiniGamePointer::MouseIsDown()) mouseMagnetOn = true;
    if (MiniGamePointer::MouseIsClickUp()) mouseMagnetOn = false;
}

}  // namespace Vesk::MiniGames::RopeMagnet
