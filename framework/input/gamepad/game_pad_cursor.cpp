/*
 * Moves its node by the input manager's move vector each frame and keeps it within the collider's
 * bounds.
 */
#include "framework/input/gamepad/game_pad_cursor.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace Tarnwick::Controls {

PLATFORM_TYPE(GamePadCursor, Component);

void GamePadCursor::Describe(Type<GamePadCursor>& type) {
    type.Field("speed", &GamePadCursor::speed).Field("collider", &GamePadCursor::collider);
}

Vec3 GamePadCursor::position() const {
    return node().position();
}

void GamePadCursor::setPosition(Vec3 position) {
    node().setPosition(position);
}

void GamePadCursor::OnFrame() {
    const InputControllerManager* input = InputControllerManager::S();
    if (!input || ControlsSettings::controlType() != ControlType::GamePadOrKeyboard) return;
    // Scaling by frame time makes the speed independent of frame rate: at speed 100 and a frame of
    // 0.02 seconds, a full push moves 2 units. The depth part of the step is zero.
    const Vec3 step = Vec3(input->moveVector, 0) * (Time::delta() * speed);
    // The clamp is applied to the target position, so a step past the edge ends on the edge
    // instead of being dropped.
    setPosition(collider->bounds().ClosestPoint(position() + step));
}

}  // namespace Tarnwick::Controls
