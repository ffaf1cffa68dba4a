/*
 * Checks how many particles an emitter lets out under various settings, and that a particle
 * emitted by hand keeps to its own place and life and stops with the game's clock.
 */
#include "platform/particles/particle_emitter.h"

#include "platform/render/screen.h"
#include "platform/time/time.h"
#include "tests/support/pixels.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

TEST(ParticleEmitter, LetsOutWhatItsSettingsSay) {
    // The counts are for one second, less than the lifetime of 3, so nothing has died yet. With a
    // duration of 0.5 the rate gives 10 and the burst 5; with emission off, the burst is held back
    // too.
    for (const auto& [settings, alive] : {std::pair{"rate: 20", 20},
                                          {"rate: 20, simulationSpeed: 2", 40},
                                          {"rate: 20, burst: 5, duration: 0.5", 15},
                                          {"rate: 20, burst: 5, emitting: false", 0},
                                          {"rate: 20, playOnEnable: false", 0},
                                          {"rate: 20, maxParticles: 7", 7}}) {
        TestScene scene(fmt::format("- {{name: Dust, ParticleEmitter: {{lifetime: 3, {}}}}}", settings));
        scene.Run(1);
        EXPECT_NEAR(scene.Find<ParticleEmitter>().particleCount(), alive, 1) << settings;
        scene.Find<ParticleEmitter>().Stop();
        // Slightly longer than a lifetime, so even a particle let out just before Stop is gone.
        scene.Run(3.1);
        EXPECT_EQ(scene.Find<ParticleEmitter>().particleCount(), 0) << settings;
    }
}

TEST(ParticleEmitter, AParticleFliesFromWhereItWasEmittedAndHoldsStillInAPause) {
    TestScene scene(R"(
- {name: Eye, at: [0, 0, -100], Camera: {size: 450}}
- {name: Sparks, at: [5000, 0], ParticleEmitter: {speed: 100, direction: 90, lifetime: 0.1}})");
    // The position is in the world, not relative to the emitter, and the lifetime of 10 replaces
    // the emitter's 0.1, which would end the particle before the picture is taken.
    scene.Find<ParticleEmitter>().Emit({.position = Vec3(200, 0, 0), .color = Color{1, 0, 0}, .lifetime = 10});
    scene.Get("Sparks").setPosition({9000, 0, 0});
    scene.Run(1);
    Time::setScale(0);
    scene.Frames(50);
    // One second at speed 100 in direction 90 lifts it by 100 units, at one pixel to a unit. The
    // 50 paused frames would have added another 100.
    EXPECT_THAT(Screen::Capture().at(800 + 200, 450 - 100), LooksLike(255, 0, 0));
}

}  // namespace
}  // namespace Platform
