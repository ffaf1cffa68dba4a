/*
 * Moves a camera by way of followObject, which glides towards target at a fixed speed while the
 * camera frames it. OnStart waits half a second and then aims at the magnet; the cart's start and
 * finish events switch target to the cart and back, and zoom out and in. Both the glide to the
 * magnet and the zoom pause while FingerSteers() holds. The subscriptions last from OnEnable to
 * OnDisable.
 */
#include "game/minigames/arcade/crane/camera_magnet_minigame.h"

#include <utility>

#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "game/minigames/arcade/crane/machine/cart_movement.h"
#include "game/minigames/arcade/crane/machine/scale.h"
#include "game/minigames/arcade/crane/rope_magnet_mini_game.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/core/application.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::RopeMagnet {
namespace {

using Tarnwick::Controls::ControlsSettings;
namespace MiniGamePointer = Tarnwick::Controls::MiniGamePointer;

constexpr float kStartSeconds = 0.5f;
constexpr float kGlideSpeed = 10;
constexpr float kZoomSpringiness = 3;

}  // namespace

PLATFORM_TYPE(CameraMagnetMinigame, Component);

void CameraMagnetMinigame::Describe(Type<CameraMagnetMinigame>& type) {
    type.Field("cart", &CameraMagnetMinigame::cart)
        .Field("ropeMagnetMiniGame", &CameraMagnetMinigame::ropeMagnetMiniGame)
        .Field("followObject", &CameraMagnetMinigame::followObject)
        .Field("zoomOutOrthographicSize", &CameraMagnetMinigame::zoomOutOrthographicSize)
        .Field("zoomInOrthographicSize", &CameraMagnetMinigame::zoomInOrthographicSize)
        .Field("zoomOutOrthographicSize16", &CameraMagnetMinigame::zoomOutOrthographicSize16)
        .Field("zoomInOrthographicSize16", &CameraMagnetMinigame::zoomInOrthographicSize16)
        .Field("zoomSizeMulty", &CameraMagnetMinigame::zoomSizeMulty);
}

void CameraMagnetMinigame::OnEnable() {
    myCamera = node().Get<VirtualCamera>();
    if (Application::current().isMobile && Camera::main()) {
        // Worked out from the 16:9 sizes and not from the current ones, so enabling again does not
        // apply the factor twice. With a curve value of 1.25, 16 becomes 20 and 11.6 becomes 14.5.
        const float factor = zoomSizeMulty.Evaluate(Camera::main()->aspect());
        zoomInOrthographicSize = zoomInOrthographicSize16 * factor;
        zoomOutOrthographicSize = zoomOutOrthographicSize16 * factor;
    }
    cart->startMachineSequence.AddOnce(this, &CameraMagnetMinigame::StartMachineSequence);
    cart->finishMachineSequence.AddOnce(this, &CameraMagnetMinigame::FinishMachineSequence);
    ropeMagnetMiniGame->onStart.AddOnce(this, &CameraMagnetMinigame::OnStart);
    ropeMagnetMiniGame->onGameOver.AddOnce(this, &CameraMagnetMinigame::OnGameOver);
}

void CameraMagnetMinigame::OnDisable() {
    if (cart) {
        cart->startMachineSequence.RemoveAll(this);
        cart->finishMachineSequence.RemoveAll(this);
    }
    if (ropeMagnetMiniGame) {
        ropeMagnetMiniGame->onStart.RemoveAll(this);
        ropeMagnetMiniGame->onGameOver.RemoveAll(this);
    }
}

void CameraMagnetMinigame::OnStart() {
    standInPlaced = false;
    Start(FindMagnetSoon());
}

void CameraMagnetMinigame::OnFrame() {
    if (!followObject) return;
    if (ropeMagnetMiniGame->gameOn) FrameTheStandIn();
    if (!gameIsOn || !target) return;
    // Only the glide to the magnet is held back by a finger; the cart is followed through a
    // delivery even while one is down.
    if (target == magnet && FingerSteers()) return;
    followObject->setPosition(MoveTowards(followObject->position(), target->position(), kGlideSpeed * Time::delta()));
}

void CameraMagnetMinigame::StartMachineSequence() {
    // Ends a zoom still under way, which would otherwise pull the size against the new one.
    StopAllRoutines();
    Start(Zoom(zoomOutOrthographicSize, 1));
    target = &cart->node();
    myCamera->follow = followObject;
}

void CameraMagnetMinigame::FinishMachineSequence() {
    StopAllRoutines();
    Start(Zoom(zoomInOrthographicSize, -1));
    AimAtMagnet();
}

bool CameraMagnetMinigame::FingerSteers() const {
    return ControlsSettings::isTouchMouse() && MiniGamePointer::MouseIsDown() && !cart->scale->theSequenceIsOn;
}

void CameraMagnetMinigame::FrameTheStandIn() {
    if (myCamera->follow == followObject) return;
    // It starts where the game pointed the camera, and stays where it is after a restart.
    if (myCamera->follow && !std::exchange(standInPlaced, true))
        followObject->setPosition(myCamera->follow->position());
    myCamera->follow = followObject;
}

void CameraMagnetMinigame::AimAtMagnet() {
    magnet = ropeMagnetMiniGame->followObject;
    target = magnet;
}

Routine CameraMagnetMinigame::FindMagnetSoon() {
    co_await Seconds(kStartSeconds);
    AimAtMagnet();
    gameIsOn = true;
}

// The sign of direction makes one test serve both ways: from 11.6 to 16 it is 4.4 * 1, from 16 to
// 11.6 it is -4.4 * -1, both above zero. A view already at or past the size ends the loop at once.
// Each step covers a share of what is left, 0.06 in a frame of 0.02 seconds, so 11.6 first goes to
// 11.864.
Routine CameraMagnetMinigame::Zoom(float size, float direction) {
    while ((size - myCamera->orthographicSize) * direction > 0) {
        if (!FingerSteers())
            myCamera->orthographicSize = Lerp(myCamera->orthographicSize, size, kZoomSpringiness * Time::delta());
        co_await NextFrame();
    }
}

}  // namespace Vesk::MiniGames::RopeMagnet
