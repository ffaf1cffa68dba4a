/*
 * Shows a bird with a chirp and an entry clip at each Restart, then leaves it to Watch to turn its
 * head.
 */
#include "game/minigames/arcade/actors/roadside/day_bird.h"

#include "framework/core/reference_helper.h"
#include "framework/presentation/clips/clip_ref.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::Levels::Transition8_9 {

PLATFORM_TYPE(DayBird, WatchingAnimal);

void DayBird::Describe(Type<DayBird>& type) {
    type.Field("chirpAudio", &DayBird::chirpAudio);
}

// Runs as the updater, so a Restart during the wait stops it and the bird is not hidden
// afterwards.
Routine DayBird::HideWhenReady() {
    co_await Until(&Tarnwick::Components::ReferenceHelper::isInitialized);
    clipRef->Hide();
}

Routine DayBird::Live() {
    // An earlier pass may have left it facing right.
    isLeft = true;
    clipRef->Show();
    if (!inClip.empty()) {
        Play(chirpAudio);
        co_await clipRef->PlaySeqDo(inClip);
    }
    co_await Watch(0);
}

}  // namespace Vesk::Levels::Transition8_9
