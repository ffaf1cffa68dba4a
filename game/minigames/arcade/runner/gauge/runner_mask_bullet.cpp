/*
 * Flies a caught mask to the gauge along a weaving path. Go stores the start and runs Fly, which
 * sets off the flash, moves the bullet through Place once a frame, reports the landing through
 * onDone, lets the trail die out and then raises onSpent. The goal's position is read once at
 * take-off, its rotation afresh at each step.
 */
#include "game/minigames/arcade/runner/gauge/runner_mask_bullet.h"

#include "framework/core/utils/duration.h"
#include "framework/core/utils/maths_x_uv.h"
#include "game/minigames/arcade/runner/gauge/mask_effects.h"
#include "platform/particles/particle_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Runner {

namespace {
constexpr float kFlightDepth = 5;
}

PLATFORM_TYPE(RunnerMaskBullet, Component);
PLATFORM_TYPE(RunnerCollectEffect, Component);

void RunnerMaskBullet::Describe(Type<RunnerMaskBullet>& type) {
    type.Field("trail", &RunnerMaskBullet::trail)
        .Field("maskFlash", &RunnerMaskBullet::maskFlash)
        .Field("goalBullet", &RunnerMaskBullet::goalBullet)
        .Field("coreRend", &RunnerMaskBullet::coreRend)
        .Field("duration", &RunnerMaskBullet::duration)
        .Field("frequency", &RunnerMaskBullet::frequency)
        .Field("sinScale", &RunnerMaskBullet::sinScale);
}

void RunnerMaskBullet::OnCreate() {
    startPos = node().position();
    startRotation = node().rotation();
    trail->node().SetActive(false);
}

void RunnerMaskBullet::Go(Vec3 startPosition, std::function<void()> onDone) {
    node().SetActive(true);
    startPos = startPosition;
    Start(Fly(std::move(onDone)));
}

Routine RunnerMaskBullet::Fly(std::function<void()> onDone) {
    maskFlash->node().setPosition(startPos);
    maskFlash->Go();
    coreRend->setEnabled(true);

    const Vec3 start(Vec2(startPos), kFlightDepth);
    const Vec3 target(Vec2(goalBullet->position()), kFlightDepth);
    for (const Tarnwick::Utils::Duration time(duration); !time.over();) {
        Place(start, target, Tarnwick::Utils::MathsxUV::Coserp(0, 1, time.f()));
        // Comes after Place, so the bullet is already at its start when the trail appears.
        trail->node().SetActive(true);
        co_await NextFrame();
    }
    Place(start, target, 1);

    if (onDone) onDone();
    coreRend->setEnabled(false);
    co_await Seconds(kTrailSeconds);
    trail->node().SetActive(false);
    node().SetActive(false);
    // Must stay last, as RunnerUI answers by destroying the copy that holds this component.
    onSpent();
}

void RunnerMaskBullet::Place(Vec3 start, Vec3 target, float progress) {
    const Vec3 along = Normalized(target - start);
    const Vec3 side(-along.y, along.x, 0);
    node().setRotation(Lerp(startRotation, goalBullet->rotation(), progress));
    // The sway is a sine across the path: with frequency 2 and sinScale 0.3 it is 0.3 to one side
    // at progress 0.25, none at 0.5 and 0.3 to the other side at 0.75. A whole-number frequency
    // brings it back to zero at 1, so the bullet ends on the target.
    node().setPosition(Lerp(start, target, progress) + side * std::sin(progress * kPi * frequency) * sinScale);
}

void RunnerCollectEffect::Describe(Type<RunnerCollectEffect>& type) {
    type.Field("bullet", &RunnerCollectEffect::bullet).Field("flash", &RunnerCollectEffect::flash);
}

}  // namespace Vesk::MiniGames::Runner
