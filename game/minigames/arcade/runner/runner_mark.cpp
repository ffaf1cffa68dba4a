/*
 * Shows, hides and animates the hit zone's mark through its clip. Since the clip has a node of its
 * own, hiding it leaves this component's node active.
 */
#include "game/minigames/arcade/runner/runner_mark.h"

#include "framework/presentation/clips/clip_ref.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Runner {

PLATFORM_TYPE(RunnerMark, Component);

void RunnerMark::Describe(Type<RunnerMark>& type) {
    type.Field("clip", &RunnerMark::clip)
        .Field("missSequence", &RunnerMark::missSequence)
        .Field("defaultSequecne", &RunnerMark::defaultSequecne)
        .Field("clipName", &RunnerMark::clipName);
}

void RunnerMark::Show() {
    clip->node().SetActive(true);
    clip->SetSequence(defaultSequecne);
}

void RunnerMark::Hide() {
    clip->node().SetActive(false);
}

Routine RunnerMark::Flinch() {
    // Waits for the miss sequence to finish, as setting the default one at once would cut it off.
    co_await clip->PlaySeqDo(missSequence);
    clip->SetSequence(defaultSequecne, true, Tarnwick::ClipRefs::WrapMode::Loop);
}

}  // namespace Vesk::MiniGames::Runner
