/*
 * Puts a particle emitter in the world under a screen point and fires it, with the emitter chosen
 * by the kind of answer. Good, Bad and No go straight to EmitAt; Wrong adds a sound to No, and
 * Walk adds a delayed second burst to Good. The emitters belong to the scene and are moved for
 * each tap, not created.
 */
#include "framework/presentation/effects/clicks_emitter.h"

#include "platform/audio/sound_emitter.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Tarnwick::AnimationEffects {
namespace {

constexpr float kDistanceFromCamera = 100;
constexpr float kEchoDelay = 0.3f;  // seconds

}  // namespace

PLATFORM_TYPE(ClicksEmitter, Component);

void ClicksEmitter::Describe(Type<ClicksEmitter>& type) {
    type.Field("okParticles", &ClicksEmitter::okParticles)
        .Field("badParticles", &ClicksEmitter::badParticles)
        .Field("wrongParticles", &ClicksEmitter::wrongParticles)
        .Field("wrongAudio", &ClicksEmitter::wrongAudio)
        .Field("cam", &ClicksEmitter::cam);
}

void ClicksEmitter::Good(Vec3 screenPosition) {
    latestGood_ = screenPosition;
    EmitAt(*okParticles, screenPosition);
}

void ClicksEmitter::Bad(Vec3 screenPosition) {
    EmitAt(*badParticles, screenPosition);
}

void ClicksEmitter::No(Vec3 screenPosition, const Camera* viewer) {
    EmitAt(wrongParticles ? *wrongParticles : *badParticles, screenPosition, viewer);
}

void ClicksEmitter::Wrong(Vec3 screenPosition, const Camera* viewer) {
    No(screenPosition, viewer);
    if (wrongAudio) wrongAudio->Play();
}

void ClicksEmitter::Walk(Vec3 screenPosition) {
    Good(screenPosition);
    Start(Echo());
}

void ClicksEmitter::EmitAt(ParticleEmitter& particles, Vec3 screenPosition, const Camera* viewer) const {
    if (!viewer) viewer = cam ? cam.get() : Camera::main();
    if (!viewer) return;
    // The added z is the depth in front of the viewer: a tap at (300, 200, 0) is projected from
    // (300, 200, 100).
    particles.node().setPosition(viewer->ScreenToWorldPoint(screenPosition + kForward * kDistanceFromCamera));
    particles.Emit();
}

Routine ClicksEmitter::Echo() {
    co_await Seconds(kEchoDelay);
    // The emitter is not placed again, so a good tap during the delay moves the echo too.
    okParticles->Emit();
}

}  // namespace Tarnwick::AnimationEffects
