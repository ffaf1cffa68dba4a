/*
 * Moves the wheel from which the rope hangs, in two ways. Move shifts a goal that the physics step
 * then eases the wheel towards, while Lead puts the wheel and its goal in place at once. Both keep
 * the goal inside the bounds collider. The tutorial frame is shown at the start and hidden by a
 * firm push or by being led.
 */
#include "game/minigames/arcade/crane/rig/rope_wheel.h"

#include "framework/input/input_controller_manager.h"
#include "game/minigames/arcade/crane/rope_magnet_mini_game.h"
#include "platform/physics/collider.h"
#include "platform/physics/rope.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::RopeMagnet {
namespace {

// The share of the remaining way covered per second: at a step of 0.02 it is a tenth, so a wheel
// 10 from its goal moves 1, then 0.9.
constexpr float kSpringiness = 5;
/// A push this long shows that the player has understood.
constexpr float kFirmPush = 0.5f;

}  // namespace

PLATFORM_TYPE(RopeWheel, Component);

void RopeWheel::Describe(Type<RopeWheel>& type) {
    type.Field("root", &RopeWheel::root)
        .Field("speed", &RopeWheel::speed)
        .Field("boundsCollider", &RopeWheel::boundsCollider)
        .Field("ropeUpdater", &RopeWheel::ropeUpdater)
        .Field("miniGame", &RopeWheel::miniGame)
        .Field("tutorialFrame", &RopeWheel::tutorialFrame)
        .Field("followObject", &RopeWheel::followObject);
}

bool RopeWheel::gameOn() const {
    return miniGame->gameOn;
}

Bounds RopeWheel::bounds() const {
    return boundsCollider->bounds();
}

void RopeWheel::OnCreate() {
    // The starting place is kept for Load, and the goal begins there so that the first step pulls
    // nowhere.
    goal = savedPostion = root->position();
    ropeUpdater->setEnabled(false);
}

void RopeWheel::StartGame() {
    ropeUpdater->setEnabled(true);
    ShowTutorial(true);
    if (auto* input = miniGame->input()) input->onInputControlChange.AddOnce(this, &RopeWheel::OnInputSchemeChange);
}

void RopeWheel::CloseGame() {
    ropeUpdater->setEnabled(false);
    ShowTutorial(false);
    if (auto* input = miniGame->input()) input->onInputControlChange.RemoveAll(this);
}

void RopeWheel::Move(Vec2 movement) {
    // The goal is clamped at each push, so pushing on against the edge stores up no way to undo
    // later.
    goal = bounds().ClosestPoint(goal + Vec3(movement, 0) * Time::delta() * speed);
    if (glm::length(movement) > kFirmPush) ShowTutorial(false);
}

void RopeWheel::Lead(Vec3 place) {
    // The goal moves along too, or the next physics step would pull the wheel back towards the old
    // one.
    goal = bounds().ClosestPoint(place);
    root->setPosition(goal);
    ShowTutorial(false);
}

void RopeWheel::OnPhysicsStep() {
    if (gameOn()) root->setPosition(Lerp(root->position(), goal, kSpringiness * Time::delta()));
}

void RopeWheel::Load() {
    ropeUpdater->setEnabled(false);
    goal = savedPostion;
    root->setPosition(goal);
}

void RopeWheel::ResetGame() {
    Load();
    ShowTutorial(true);
}

void RopeWheel::OnInputSchemeChange(Tarnwick::Settings::InputScheme scheme) {
    if (scheme == Tarnwick::Settings::InputScheme::Mouse) ShowTutorial(true);
}

void RopeWheel::ShowTutorial(bool show) {
    if (tutorialFrame) tutorialFrame->SetActive(show);
}

}  // namespace Vesk::MiniGames::RopeMagnet
