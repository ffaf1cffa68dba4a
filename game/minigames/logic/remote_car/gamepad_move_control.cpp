/*
 * Turns the stick into single left, right, up and down events. Movement on its own layer counts
 * while the game is on: a push past the threshold raises one event, and the stick has to come back
 * near the middle before the next.
 */
#include "game/minigames/logic/remote_car/gamepad_move_control.h"

#include "framework/core/mini_game.h"
#include "framework/input/input_controller_manager.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DriverMap {

using namespace Tarnwick::Controls;

namespace {
constexpr float kRestLength = 0.4f;
}

PLATFORM_TYPE(GamepadMoveControl, Component);

void GamepadMoveControl::Describe(Type<GamepadMoveControl>& type) {
    type.Field("miniGame", &GamepadMoveControl::miniGame)
        .Field("layer", &GamepadMoveControl::layer)
        .Field("stickThreshold", &GamepadMoveControl::stickThreshold)
        .Field("OnMoveRight", &GamepadMoveControl::OnMoveRight)
        .Field("OnMoveLeft", &GamepadMoveControl::OnMoveLeft)
        .Field("OnMoveUp", &GamepadMoveControl::OnMoveUp)
        .Field("OnMoveDown", &GamepadMoveControl::OnMoveDown);
}

void GamepadMoveControl::OnCreate() {
    auto* input = InputControllerManager::S();
    if (!input) return;
    input->onActionCommand.Add(this, &GamepadMoveControl::OnActionCommand);
    input->onMovementEvent.Add(this, &GamepadMoveControl::OnMovement);
}

void GamepadMoveControl::OnMovement(InputLayer eventLayer, Vec2 stick) {
    if (!miniGame->gameOn || eventLayer != layer) return;
    // A stick near the middle only re-arms, whatever the threshold: a push begins beyond it.
    if (glm::length(stick) < kRestLength) {
        inAction = false;
        return;
    }

    // The longer axis decides, and a tie goes to up or down. A diagonal of 0.6 and 0.6 is about
    // 0.85 long, yet neither part passes a threshold of 0.7, so nothing is raised.
    const bool across = std::abs(stick.x) > std::abs(stick.y);
    const float push = across ? stick.x : stick.y;
    // Between the rest length and the threshold nothing changes: 0.8 raises an event, 0.6 keeps it
    // held, 0.75 raises no second one and 0.3 re-arms.
    if (inAction || std::abs(push) <= stickThreshold) return;
    inAction = true;
    if (across) {
        push > 0 ? OnMoveRight() : OnMoveLeft();
    } else {
        push > 0 ? OnMoveUp() : OnMoveDown();
    }
}

void GamepadMoveControl::OnActionCommand(InputLayer /*eventLayer*/, ActionCommand /*command*/) {}

}  // namespace Vesk::MiniGames::DriverMap
