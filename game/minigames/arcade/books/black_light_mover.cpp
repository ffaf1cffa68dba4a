/*
 * Glides a light towards a target and switches it on and off together with its camera. Movement
 * requests only store a destination and raise a flag; the frame update covers part of the
 * remaining way each time and lowers the flag on arrival. Switching the light either way cancels a
 * pending glide, so a new target must be set afterwards.
 */
#include "game/minigames/arcade/books/black_light_mover.h"

#include "framework/presentation/clips/clip_ref.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "platform/time/time.h"

namespace Vesk::MiniGames::Seabook {
namespace {

// Each step covers only a share of the distance left, so the glide ends within this range instead
// of waiting for an exact hit.
constexpr float kArrived = 0.1f;

}  // namespace

PLATFORM_TYPE(BlackLightMover, Component);

void BlackLightMover::Describe(Type<BlackLightMover>& type) {
    type.Field("initialPosition", &BlackLightMover::initialPosition)
        .Field("offscreenPosition", &BlackLightMover::offscreenPosition)
        .Field("blackLightPivot", &BlackLightMover::blackLightPivot)
        .Field("springiness", &BlackLightMover::springiness)
        .Field("seadflyCamera", &BlackLightMover::seadflyCamera)
        .Field("firefly", &BlackLightMover::firefly)
        .Field("bottomLeft", &BlackLightMover::bottomLeft)
        .Field("topRight", &BlackLightMover::topRight)
        .Operation("GoToBasePostion", &BlackLightMover::GoToBasePostion)
        .Operation("GoToOffscreenPostion", &BlackLightMover::GoToOffscreenPostion)
        .Operation("TurnOn", &BlackLightMover::TurnOn)
        .Operation("TurnOff", &BlackLightMover::TurnOff)
        .Operation("ActivateFirefly", &BlackLightMover::ActivateFirefly);
}

void BlackLightMover::MoveTo(Vec3 target) {
    targetDestination = {target.x, target.y, blackLightPivot->position().z};
    shouldMove = true;
}

void BlackLightMover::MoveBy(float dx, float dy) {
    // Shifts the target and not the light itself, so quick calls add up even while the light lags
    // behind. With the default bounds, a target at 950 moved by 50 stops at 963.
    targetDestination.x = std::clamp(targetDestination.x + dx, bottomLeft.x, topRight.x);
    targetDestination.y = std::clamp(targetDestination.y + dy, bottomLeft.y, topRight.y);
    shouldMove = true;
}

void BlackLightMover::GoToBasePostion() {
    MoveTo(initialPosition->position());
}

void BlackLightMover::GoToOffscreenPostion() {
    MoveTo(offscreenPosition->position());
}

void BlackLightMover::TurnOn() {
    seadflyCamera->setEnabled(true);
    shouldMove = false;
    node().SetActive(true);
}

void BlackLightMover::TurnOff() {
    shouldMove = false;
    // Jumps straight to the offscreen spot, since the glide has just been cancelled. The next
    // TurnOn() therefore starts from there.
    blackLightPivot->setPosition(offscreenPosition->position());
    node().SetActive(false);
    seadflyCamera->setEnabled(false);
}

void BlackLightMover::ActivateFirefly() {
    // Must precede the lines below, because TurnOn() lowers the flag that starts the glide.
    TurnOn();
    targetDestination = initialPosition->position();
    shouldMove = true;
    firefly->SetWrapMode(Tarnwick::ClipRefs::WrapMode::Loop);
    firefly->Play();
}

void BlackLightMover::OnFrame() {
    if (!shouldMove) return;
    // With a springiness of 5 and a frame of 0.02 seconds, a tenth of the way is covered: a
    // distance of 100 shrinks to 90, then 81.
    blackLightPivot->setPosition(Lerp(blackLightPivot->position(), targetDestination, springiness * Time::delta()));
    shouldMove = glm::distance(blackLightPivot->position(), targetDestination) > kArrived;
}

}  // namespace Vesk::MiniGames::Seabook
