/*
 * Runs the crane game by building its playing pieces from templates and tearing them down again.
 * StartGame and ResetGame both go through CreateRopeMagnet, which clones the rig, looks up the
 * wheel and the magnet inside it and gives the camera the wheel's follow node. CloseGame and
 * ResetGame go through KillRopeMagnet, so the wheel and magnet references hold only between those
 * two calls, and CloseGame tests them before use.
 */
#include "game/minigames/arcade/crane/rope_magnet_mini_game.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "game/minigames/arcade/crane/machine/chip_counter.h"
#include "game/minigames/arcade/crane/rig/magnet.h"
#include "game/minigames/arcade/crane/rig/rope_wheel.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::RopeMagnet {
namespace {

constexpr float kGravity = 90;

}  // namespace

PLATFORM_TYPE(RopeMagnetMiniGame, Tarnwick::Components::MiniGame);

void RopeMagnetMiniGame::Describe(Type<RopeMagnetMiniGame>& type) {
    type.Field("ropeMagnetCutout", &RopeMagnetMiniGame::ropeMagnetCutout)
        .Field("movingObjectsCutout", &RopeMagnetMiniGame::movingObjectsCutout)
        .Field("chipCounter", &RopeMagnetMiniGame::chipCounter)
        .Field("followMagnet", &RopeMagnetMiniGame::followMagnet)
        .Field("tutorialCanvas", &RopeMagnetMiniGame::tutorialCanvas)
        .Operation("OnGoalReached", &RopeMagnetMiniGame::OnGoalReached);
}

void RopeMagnetMiniGame::OnCreate() {
    // The template is only a source for copies. The first copy is made here, ahead of the first
    // start, and CreateRopeMagnet switches it on.
    movingObjectsCutout->SetActive(false);
    movingObjectsGO = &movingObjectsCutout->Clone(&node());
}

void RopeMagnetMiniGame::StartGame() {
    MiniGame::StartGame();
    CreateRopeMagnet();
    ShowTutorial(!Tarnwick::Controls::ControlsSettings::isTouch());
    if (input()) input()->onInputControlChange.AddOnce(this, &RopeMagnetMiniGame::OnInputSchemeChange);
}

void RopeMagnetMiniGame::CloseGame() {
    // The magnet and the wheel are stopped first, because KillRopeMagnet clears both references.
    if (magnet) magnet->SetKinematic(true);
    if (ropeWheel) ropeWheel->CloseGame();
    KillRopeMagnet();
    MiniGame::CloseGame();
    ShowTutorial(false);
    if (input()) input()->onInputControlChange.Remove(this, &RopeMagnetMiniGame::OnInputSchemeChange);
}

void RopeMagnetMiniGame::ResetGame() {
    MiniGame::ResetGame();
    // The old rig must go before the new one is made: CreateRopeMagnet overwrites ropeMagnetGO, so
    // in the other order the fresh rig would be destroyed and the old one left behind.
    KillRopeMagnet();
    CreateRopeMagnet();
    chipCounter->Restart();
}

void RopeMagnetMiniGame::RefreshControls() {
    MiniGame::RefreshControls();
    onHudReset();
}

void RopeMagnetMiniGame::CreateRopeMagnet() {
    Physics::setGravity({0, -kGravity, 0});
    ropeMagnetGO = &ropeMagnetCutout->Clone(&node());
    ropeMagnetGO->SetActive(true);
    ropeWheel = ropeMagnetGO->FindBelow<RopeWheel>();
    ropeWheel->StartGame();
    magnet = ropeMagnetGO->FindBelow<Magnet>();
    magnet->SetKinematic(false);
    followObject = ropeWheel->followObject;
    followMagnet->follow = followObject;

    // Uses the copy from OnCreate at the first start, and clones again once KillRopeMagnet has
    // destroyed the last one.
    if (!movingObjectsGO) movingObjectsGO = &movingObjectsCutout->Clone(&node());
    movingObjectsGO->SetActive(true);
}

void RopeMagnetMiniGame::KillRopeMagnet() {
    if (ropeMagnetGO) ropeMagnetGO->Destroy();
    magnet = nullptr;
    ropeWheel = nullptr;
    // Destroyed at once, since in ResetGame the test for an existing copy follows in the same
    // call.
    if (movingObjectsGO) movingObjectsGO->DestroyNow();
}

void RopeMagnetMiniGame::OnInputSchemeChange(Tarnwick::Settings::InputScheme scheme) {
    ShowTutorial(scheme == Tarnwick::Settings::InputScheme::Mouse);
}

void RopeMagnetMiniGame::ShowTutorial(bool show) {
    if (tutorialCanvas) tutorialCanvas->SetActive(show);
}

}  // namespace Vesk::MiniGames::RopeMagnet
