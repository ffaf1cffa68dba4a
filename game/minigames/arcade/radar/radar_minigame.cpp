/*
 * Turns pointer presses and stick events into one push direction for the submarine, and shows that
 * push on the joystick clip. Input writes dir together with the number of the frame it came in;
 * OnPhysicsStep and ShowPush both read it through push(), which drops it once that frame is too
 * old. StartGame connects the boat's goal to the end of the game, and CloseGame undoes this.
 */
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
#include "platform/time/time.h"

namespace Vesk::MiniGames::Radar {
namespace {

constexpr float kGravity = 20;
// Serves both as the least stick length that counts and as the least share of an axis that shows
// on the clip.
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
    // Saves at the first start only. A later save would record where play had left the pieces, and
    // a restart would return them there.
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
    // The handler is attached whenever the component is enabled, so events before the start or
    // after the close are turned away here.
    if (layer != inputLayer || !gameOn || glm::length(movement) <= kPushed) return;
    // Above the threshold the strength of the stick is dropped: 0.6 and 1 push equally hard.
    dir = Normalized(movement);
    pushedInFrame = Time::frameCount();
    keysFader->Hide();
}

void RadarMinigame::OnPhysicsStep() {
    if (gameOn) submarine->Move(push());
}

void RadarMinigame::OnFrame() {
    if (!gameOn) return;
    // Cleared each frame, so no old hover lingers when the pointer is not read.
    hover = false;
    if (ControlsSettings::isTouchMouse()) ReadPointer();
    ShowPush();
}

Vec2 RadarMinigame::push() const {
    // Read in one frame, it lasts through the steps before the next frame reads the input again, however many there
    // are: the boat is as strong at a low frame rate as at a high one.
    return pushedInFrame >= Time::frameCount() - 1 ? dir : Vec2();
}

void RadarMinigame::ReadPointer() {
    const auto hit = Physics::Raycast(miniGameCamera->ScreenPointToRay(Vec2(MiniGamePointer::mousePosition())));
    hover = hit.has_value();
    if (hit && MiniGamePointer::MouseIsDown()) PressButton(hit->collider->name());
    // Comes after the press, so a release ends the push in the same frame.
    if (MiniGamePointer::MouseIsClickUp()) dir = {};
}

void RadarMinigame::PressButton(std::string_view button) {
    // What the last frame pressed gives way to what this one presses.
    if (pushedInFrame != Time::frameCount()) dir = {};
    pushedInFrame = Time::frameCount();
    if (button == "RightBtn") dir.x = 1;
    if (button == "LeftBtn") dir.x = -1;
    if (button == "UpBtn") dir.y = 1;
    if (button == "DownBtn") dir.y = -1;
    keysFader->Hide();
}

void RadarMinigame::ShowPush() {
    const Vec2 shown = push();
    // Sideways wins when both axes count, so (0.6, 0.8) shows "right". An upward or downward push
    // leaves the picture facing as it was.
    if (std::abs(shown.x) >= kPushed) {
        RunMarker(shown.x > 0 ? "right" : "left");
        scaleSubTransform->setLocalEulerAngles({0, shown.x > 0 ? 180 : 0, 0});
    } else if (std::abs(shown.y) >= kPushed) {
        RunMarker(shown.y > 0 ? "up" : "down");
    } else {
        RunMarker("idle");
    }
}

void RadarMinigame::RunMarker(std::string_view sequence) {
    // Setting the sequence only on a change keeps a held push from starting it afresh every frame.
    if (joystickClip->currentSequenceName() != sequence) joystickClip->SetSequence(sequence);
}

}  // namespace Vesk::MiniGames::Radar
