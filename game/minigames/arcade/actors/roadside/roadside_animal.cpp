/*
 * Holds what the roadside animals share. Restart hands a fresh Live routine to Become, which keeps
 * one routine at a time in updater, and the play helpers set the clip's wrap mode. WatchingAnimal
 * adds Watch, which compares the target's side with isLeft, plays the matching look and settles
 * into that side's idle.
 */
#include "game/minigames/arcade/actors/roadside/roadside_animal.h"

#include "framework/presentation/clips/clip_ref.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::Levels::Transition8_9 {

using Tarnwick::ClipRefs::WrapMode;

PLATFORM_TYPE(RoadsideAnimal, Component);
PLATFORM_TYPE(WatchingAnimal, RoadsideAnimal);

void RoadsideAnimal::Describe(Type<RoadsideAnimal>& type) {
    type.Field("clipRef", &RoadsideAnimal::clipRef)
        .Field("followTransform", &RoadsideAnimal::followTransform)
        .Operation("Restart", &RoadsideAnimal::Restart);
}

std::vector<std::string> RoadsideAnimal::markerNames() const {
    return clipRef->SequenceNames();
}

void RoadsideAnimal::Become(Routine routine) {
    // Two routines at once would both drive the same clip, so the old one has to stop first.
    updater.Stop();
    updater = Start(std::move(routine));
}

void RoadsideAnimal::PlayOnce(const std::string& sequence) {
    clipRef->SetSequence(sequence, true, WrapMode::Once);
}

void RoadsideAnimal::PlayLoop(const std::string& sequence) {
    clipRef->SetSequence(sequence, true, WrapMode::Loop);
}

void RoadsideAnimal::Play(SoundEmitter* emitter) {
    if (emitter) emitter->Play();
}

void WatchingAnimal::Describe(Type<WatchingAnimal>& type) {
    type.Field("inClip", &WatchingAnimal::inClip)
        .Field("leftIdleClip", &WatchingAnimal::leftIdleClip)
        .Field("rightIdleClip", &WatchingAnimal::rightIdleClip)
        .Field("lookRightTriggerClip", &WatchingAnimal::lookRightTriggerClip)
        .Field("lookLeftTriggerClip", &WatchingAnimal::lookLeftTriggerClip)
        .Field("allowRightToLeft", &WatchingAnimal::allowRightToLeft)
        .Field("isLeft", &WatchingAnimal::isLeft)
        .Operation("PlayIdle", &WatchingAnimal::PlayIdle);
}

bool WatchingAnimal::targetLeft() const {
    // A target at exactly the same x counts as being on the right.
    return node().position().x > followTransform->position().x;
}

void WatchingAnimal::PlayIdle() {
    // Facing left without a left idle falls back to the right one. There is no fallback the other
    // way: facing right with no right idle leaves the clip alone.
    const std::string& idle = isLeft && !leftIdleClip.empty() ? leftIdleClip : rightIdleClip;
    if (!idle.empty()) PlayLoop(idle);
}

Routine WatchingAnimal::Watch(float pause) {
    PlayIdle();
    while (activeAndEnabled()) {
        // Passes at once if the target is already on the other side: an animal at x = 10 with
        // isLeft false turns straight away for a target at x = 4.
        co_await Until([this] { return targetLeft() != isLeft; });
        // Set before the look plays, so a target that crosses back meanwhile is noticed on the
        // next round.
        isLeft = targetLeft();
        const std::string look = isLeft ? lookLeftTriggerClip : lookRightTriggerClip;
        co_await clipRef->PlaySeqDo(look);
        if (pause > 0) co_await Seconds(pause);
        PlayIdle();
        // Ends after the first turn to either side; the idle set just above keeps looping.
        if (!allowRightToLeft) break;
    }
}

}  // namespace Vesk::Levels::Transition8_9
