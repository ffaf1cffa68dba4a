/*
 * Flies the dragon and makes its steering the pace of the scene. Move turns the sideways push into
 * goalSpeed, and OnFrame eases speed towards that and hands it to the timelines, particles and
 * scrolling textures. Beside this the Fly routine loops the wings, waits for a strong push, flaps,
 * and waits for the wings to finish. Commands set the pace back to normal or bring up the steering
 * lesson, which holds the timelines still until the first flap.
 */
#include "game/minigames/arcade/actors/controllable_dragon.h"

#include <algorithm>

#include "framework/core/components/texture_offset_animation.h"
#include "framework/input/controls_settings.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/presentation/clips/clip_ref.h"
#include "platform/audio/sound_emitter.h"
#include "platform/particles/particle_emitter.h"
#include "platform/particles/wind_zone.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"
#include "platform/tween/tween.h"

namespace Vesk::Controllables {
namespace {

using Tarnwick::ClipRefs::WrapMode;
using Tarnwick::Controls::ControlsSettings;
using Tarnwick::PnC::Controllables::ControllableCommand;

constexpr float kGravity = 300;
// Full backward steering, x = -1, gives a goal of 1 - 0.5 = 0.5, half the normal pace.
constexpr float kBraking = 0.5f;  // of the scene's speed, at full backward steering
// A push has to exceed this, upward or forward; backward and downward pushes do not flap.
constexpr float kFlapPush = 0.8f;
constexpr double kGlideSeconds = 0.1;
constexpr float kTutorialFadeSeconds = 0.5f;
// Share of the gap to minPulse closed per second: a frame of 0.02 s closes a tenth of it.
constexpr float kGustDecay = 5;
// The steepest tilt, as a slope.
constexpr float kTiltRun = 300;
// Scaled by a normalized vertical speed of -1 to 1, so the slope stays within 100/300, about 18
// degrees up or down.
constexpr float kTiltRise = 100;

void Fade(SpriteRenderer* hint, float alpha) {
    if (hint) Tween::Field(*hint, &SpriteRenderer::color, kWhite.WithAlpha(alpha), kTutorialFadeSeconds);
}

}  // namespace

PLATFORM_TYPE(ControllableDragon, Tarnwick::PnC::Controllables::ControllableRigidbody);

void ControllableDragon::Describe(Type<ControllableDragon>& type) {
    type.Field("graphics", &ControllableDragon::graphics)
        .Field("wingClips", &ControllableDragon::wingClips)
        .Field("idle", &ControllableDragon::idle)
        .Field("flap", &ControllableDragon::flap)
        .Field("tutorialFrame", &ControllableDragon::tutorialFrame)
        .Field("tutorialFrameUseKeyboard", &ControllableDragon::tutorialFrameUseKeyboard)
        .Field("controllers", &ControllableDragon::controllers)
        .Field("particles", &ControllableDragon::particles)
        .Field("textureOffsetAnimations", &ControllableDragon::textureOffsetAnimations)
        .Field("windZone", &ControllableDragon::windZone)
        .Field("maxPulse", &ControllableDragon::maxPulse)
        .Field("minPulse", &ControllableDragon::minPulse)
        .Field("maxSpeed", &ControllableDragon::maxSpeed)
        .Field("flapAudio", &ControllableDragon::flapAudio)
        .Operation("ResetSpeed", &ControllableDragon::ResetSpeed);
}

void ControllableDragon::OnFirstFrame() {
    // This is the gravity of the physics as a whole, not of this body alone.
    Physics::setGravity({0, -kGravity, 0});
    Start(Fly());
}

void ControllableDragon::Move(float x, float y) {
    // With maxSpeed 5, x = 1 asks for 6, x = 0 for 1 and x = -1 for 0.5.
    goalSpeed = 1 + x * (x < 0 ? kBraking : maxSpeed);
    ControllableRigidbody::Move(x, y);
}

// SetSpeed has to run before goalSpeed is put back to 1, or the push that Move stored would be
// lost.
void ControllableDragon::OnFrame() {
    Tilt();
    if (windZone) windZone->pulseMagnitude = Lerp(windZone->pulseMagnitude, minPulse, Time::delta() * kGustDecay);
    SetSpeed();
    goalSpeed = 1;  // steering has to ask again in every frame
}

void ControllableDragon::Tilt() {
    // Only the direction of flight counts: level flight gives no tilt, and a straight climb or
    // fall gives the steepest.
    const Quat along = LookRotation({kTiltRun, kTiltRise * Normalized(rigid->velocity()).y, 0});
    graphics->setRotation(Lerp(graphics->rotation(), along, Time::delta()));
}

void ControllableDragon::SetSpeed() {
    // Eases rather than jumps: from 1 towards 6, a frame of 0.02 s gives 1.1.
    speed = Lerp(speed, goalSpeed, Time::delta());
    // While the scene is taken down, any of these may have gone first. Nothing drifts by while the lesson is up.
    for (const auto& controller : controllers) {
        // The lesson stops only the timelines. The speed itself goes on easing, so they take up
        // the current pace once the lesson goes.
        if (controller && controller->timeline) controller->timeline->speed = lessonShowing ? 0 : speed;
    }
    for (const auto& emitter : particles) {
        if (emitter && emitter->isPlaying()) emitter->simulationSpeed = speed;
    }
    for (const auto& scroller : textureOffsetAnimations) {
        if (scroller) scroller->speedFactor = speed;
    }
}

void ControllableDragon::ResetSpeed() {
    // With both equal the easing in SetSpeed has no gap to close, so everything gets exactly 1 at
    // once, not a frame later.
    speed = goalSpeed = 1;
    SetSpeed();
}

// One pass is one flap. Whether the node is active is checked only between passes.
Routine ControllableDragon::Fly() {
    while (node().activeInHierarchy()) {
        for (const auto& wing : wingClips) wing->SetSequence(idle, true, WrapMode::Loop);
        co_await Seconds(kGlideSeconds);
        co_await Until([this] { return lastMove.y > kFlapPush || lastMove.x > kFlapPush; });
        Flap();
        // Ends because Flap plays the wings once; a looping sequence would hold the routine here.
        co_await While([this] { return std::ranges::any_of(wingClips, [](auto& wing) { return wing->isPlaying(); }); });
        // Forgets the push that was already answered, which would otherwise set off another flap
        // by itself.
        lastMove = Vec3(0);
    }
}

void ControllableDragon::Flap() {
    for (const auto& wing : wingClips) wing->SetSequence(flap, true, WrapMode::Once);
    if (flapAudio) flapAudio->Play();
    // Replaces the vertical speed instead of adding to it, so a flap lifts equally from a fast
    // fall and from a climb. The forward speed is kept.
    rigid->setVelocity({rigid->velocity().x, burstForce.y, 0});
    // The gust starts at full strength here, and OnFrame lets it die down to minPulse.
    if (windZone) windZone->pulseMagnitude = maxPulse;
    Fade(tutorialFrame, 0);
    Fade(tutorialFrameUseKeyboard, 0);
    lessonShowing = false;
}

void ControllableDragon::RunCommand(const ControllableCommand& command) {
    using enum ControllableCommand::CommandName;
    ControllableRigidbody::RunCommand(command);
    // These commands take the dragon out of free flight, so the scene must not keep the pace of
    // the last steering.
    if (command.commandName == JumpToMarker || command.commandName == Off || command.commandName == WalkToMarker) {
        ResetSpeed();
    } else if (command.commandName == FreeWalk && !showedTutorial) {
        ShowTutorial();
    }
}

void ControllableDragon::ShowTutorial() {
    // Set here and not in RunCommand, so a direct call also keeps the next FreeWalk from showing
    // the lesson again.
    showedTutorial = true;
    lessonShowing = true;
    Fade(tutorialFrame, 1);
    if (ControlsSettings::isMouse() || ControlsSettings::isKeyboard()) Fade(tutorialFrameUseKeyboard, 1);
}

}  // namespace Vesk::Controllables
