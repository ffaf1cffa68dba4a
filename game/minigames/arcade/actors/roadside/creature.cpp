/*
 * Leads a creature through watching, falling and rising again. Live shows it, may wait for the
 * target to come close, and goes over to Watch. A fall replaces that routine with Rise, which
 * waits for the target to move off and then calls Restart, closing the circle. The isOut flag
 * blocks a second fall until Live runs again.
 */
#include "game/minigames/arcade/actors/roadside/creature.h"

#include "framework/presentation/clips/clip_ref.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::Levels::Transition8_9 {

namespace {
constexpr float kLookSeconds = 0.3f;
}

PLATFORM_TYPE(Creature, WatchingAnimal);

void Creature::Describe(Type<Creature>& type) {
    type.Field("distanceTriggerClip", &Creature::distanceTriggerClip)
        .Field("leftFallClip", &Creature::leftFallClip)
        .Field("rightFallClip", &Creature::rightFallClip)
        .Field("riseClip", &Creature::riseClip)
        .Field("onCloseTrigger", &Creature::onCloseTrigger)
        .Field("triggerDistance", &Creature::triggerDistance)
        .Field("fallAudio", &Creature::fallAudio)
        .Field("riseAudio", &Creature::riseAudio)
        .Operation("FallLeft", &Creature::FallLeft)
        .Operation("FallRight", &Creature::FallRight);
}

void Creature::OnFirstFrame() {
    // A Restart may have come before the first frame, and hiding the clip then would undo its
    // Show.
    if (!updater.running()) clipRef->Hide();
}

float Creature::targetDistance() const {
    // Only the distance across counts; height is left out.
    return std::abs(node().position().x - followTransform->position().x);
}

Routine Creature::Live() {
    isOut = false;
    clipRef->Show();
    PlayLoop(inClip);
    if (onCloseTrigger) {
        co_await Until([this] { return targetDistance() < triggerDistance; });
        co_await clipRef->PlaySeqDo(distanceTriggerClip);
    }
    co_await Watch(kLookSeconds);
}

void Creature::FallLeft() {
    // Falls only away from the target, so a call from the wrong side does nothing. A target at the
    // same x counts as being on the right.
    if (!targetLeft()) Fall(leftFallClip);
}

void Creature::FallRight() {
    if (targetLeft()) Fall(rightFallClip);
}

void Creature::Fall(const std::string& sequence) {
    if (std::exchange(isOut, true)) return;
    Play(fallAudio);
    PlayOnce(sequence);
    // Stops Live as well, so the creature does not turn its head while it is down.
    Become(Rise());
}

Routine Creature::Rise() {
    // It then stays down with isOut set, until the scene calls Restart.
    if (riseClip.empty()) co_return;
    co_await While([this] { return clipRef->isPlaying(); });
    // Uses triggerDistance even when onCloseTrigger is off. At 0, any distance across is enough.
    co_await Until([this] { return targetDistance() > triggerDistance; });
    co_await clipRef->PlaySeqDo(riseClip);
    Play(riseAudio);
    // Replaces this very routine, so it has to be the last step.
    Restart();
}

}  // namespace Vesk::Levels::Transition8_9
