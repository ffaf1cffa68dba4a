/*
 * Applies the push to the body in physics steps, while `SeaFlySwingBar` sets `state` in frames. A
 * state of rest stops the force, and any other state has the push read anew. The result stays in
 * `appliedForce`, which the camera and the children's renderer read.
 */
#include "game/minigames/arcade/sea_fly/sea_fly_control.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "platform/physics/body.h"
#include "platform/scene/type.h"
#include "platform/ui/widgets/slider.h"

namespace Vesk::MiniGames::SeaFly {
namespace {

constexpr float kLeastPush = 0.1f;

}  // namespace

using namespace Tarnwick::Controls;

PLATFORM_TYPE(SeaFlyControl, Component);

void SeaFlyControl::Describe(Type<SeaFlyControl>& type) {
    type.Field("rigid", &SeaFlyControl::rigid)
        .Field("forcePosition", &SeaFlyControl::forcePosition)
        .Field("activeGO", &SeaFlyControl::activeGO)
        .Field("force", &SeaFlyControl::force)
        .Field("mouseSlider", &SeaFlyControl::mouseSlider);
}

float SeaFlyControl::stickY() {
    const InputControllerManager* input = InputControllerManager::S();
    return input ? input->moveVector.y : 0;
}

void SeaFlyControl::OnPhysicsStep() {
    if (state == State::Idle || state == State::Off) {
        // 2 lies outside the range of a push, so readers can tell that swinging is off from a bar
        // at rest.
        appliedForce = state == State::Off ? kOff : 0;
        return;
    }
    ReadPush();
    rigid->AddForceAt(forcePosition->forward() * (force * appliedForce), forcePosition->position());
}

void SeaFlyControl::ReadPush() {
    const bool bySlider = mouseSlider && ControlsSettings::isTouchMouse();
    const float push = bySlider ? (mouseSlider->value() - 0.5f) * 2 : stickY();
    const bool resting = std::abs(push) < kLeastPush;
    // A slider at 0.75 gives a push of 0.5. A stick that falls below the least push leaves the
    // last force in place for this one step; the state turns `Idle`, and the next step sets the
    // force to 0.
    if (bySlider || !resting) appliedForce = push;
    if (resting) state = State::Idle;
    if (push > kLeastPush) state = State::ClickUp;
    if (push < -kLeastPush) state = State::ClickDown;
}

}  // namespace Vesk::MiniGames::SeaFly
