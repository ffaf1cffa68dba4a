#include "game/minigames/arcade/radar/radar_minigame.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "framework/ui/widgets/fader.h"
#include "game/minigames/arcade/radar/rigid_saver.h"
#include "game/minigames/arcade/radar/submarine.h"
#include "platform/audio/sound_emitter.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Radar {
namespace {

constexpr float kGravity = 20;
constexpr float kPushed = 0.5f;

}  // namespace

using namespace Tarnwick::Controls;

PLATFORM_TYPE(RadarMinigame, Tarnwick::Components::MiniGame);

void RadarMinigame::Describe(Type<RadarMinigame>& type) {
    type.Field("miniGameCamera", &RadarMinigame::miniGameCamera)
        .Field("scaleSubTransform", &RadarMinigame::scaleSubTransform)
        .Field("joystickClip", &RadarMinigame::joystickClip)
        .Field("submarine", &RadarMinigame::submarine)
        .Field("idleAudio", &RadarMinigame::idleAudio)
        .Field("keysFader", &RadarMinigame::keysFader);
}

void RadarMinigame::OnCreate() {
    const auto found = node().FindAllBelow<RigidSaver>();
    pieces.assign(found.begin(), found.end());
}

void RadarMinigame::OnEnable() {
    if (input()) input()->onMovementEvent.AddOnce(this, &RadarMinigame::OnGamepadMove);
}

void RadarMinigame::OnDisable() {
    if (input()) input()->onMovementEvent.Remove(this, &RadarMinigame::OnGamepadMove);
}

void RadarMinigame::StartGame() {
    Physics::setGravity2D({0, -kGravity});
    MiniGame::StartGame();
    if (!std::exchange(saved, true)) {
        for (const auto& piece : pieces) piece->Save();
    }
    submarine->gameOn = true;
    submarine->onReachGoal.AddOnce(this, &RadarMinigame::ReachGoal);
    if (idleAudio) idleAudio->Play();
    if (ControlsSettings::isMouse()) keysFader->Show();
}

void RadarMinigame::CloseGame() {
    submarine->gameOn = false;
    submarine->onReachGoal.Remove(this, &RadarMinigame::ReachGoal);
    if (idleAudio) idleAudio->Stop();
    MiniGame::CloseGame();
}

void RadarMinigame::OnRestartClick() {
    MiniGame::OnRestartClick();
    for (const auto& piece : pieces) piece->Load();
}

void RadarMinigame::GameOver() {
    onGameOver(0);
    CloseGame();
}

ActionCommand RadarMinigame::getCursorCommand() const {
    return gameOn && hover ? ActionCommand::USE : ActionCommand::NONE;
}

void RadarMinigame::OnGamepadMove(InputLayer layer, Vec2 movement) {
    if (layer != inputLayer || !gameOn || glm::length(movement) <= kPushed) return;
    dir = Normalized(movement);
    keysFader->Hide();
}

void RadarMinigame::OnPhysicsStep() {
    if (gameOn) submarine->Move(std::exchange(dir, {}));
}

void RadarMinigame::OnFrame() {
    if (!gameOn) return;
    hover = false;
    if (ControlsSettings::isTouchMouse()) ReadPointer();
    ShowPush();
}

void RadarMinigame::ReadPointer() {
    const auto hit = Physics::Raycast(miniGameCamera->ScreenPointToRay(Vec2(MiniGamePointer::mousePosition())));
    hover = hit.has_value();
    if (hit && MiniGamePointer::MouseIsDown()) PressButton(hit->collider->name());
    if (MiniGamePointer::MouseIsClickUp()) dir = {};
}

void RadarMinigame::PressButton(std::string_view button) {
    if (button == "RightBtn") dir.x = 1;
    if (button == "LeftBtn") dir.x = -1;
    if (button == "UpBtn") dir.y = 1;
    if (button == "DownBtn") dir.y = -1;
    keysFader->Hide();
}

void RadarMinigame::ShowPush() {
    if (std::abs(dir.x) >= kPushed) {
        RunMarker(dir.x > 0 ? "right" : "left");
        scaleSubTransform->setLocalEulerAngles({0, dir.x > 0 ? 180 : 0, 0});
    } else if (std::abs(dir.y) >= kPushed) {
        RunMarker(dir.y > 0 ? "up" : "down");
    } else {
        RunMarker("idle");
    }
}

void RadarMinigame::RunMarker(std::string_view sequence) {
    if (joystickClip->currentSequenceName() != sequence) joystickClip->SetSequence(sequence);
}

}  // namespace Vesk::MiniGames::Radar
