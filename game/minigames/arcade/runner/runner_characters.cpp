/*
 * Plays the clips of the two figures in the chase. Run loops the running sequence that the
 * subclass names, React plays another one once, and OnStop leads back to Run when that has ended.
 * Hit and Miss merely choose the sequence for React.
 */
#include "game/minigames/arcade/runner/runner_characters.h"

#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "platform/clips/puppet.h"
#include "platform/math/random.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Runner {

using Tarnwick::ClipRefs::WrapMode;

namespace {
/// Out of a hundred.
constexpr int kSecondHitChance = 51;
}  // namespace

PLATFORM_TYPE(RunnerChaser, Component);
PLATFORM_TYPE(RunnerRunner, Component);

void RunnerCharacter::Run() {
    chaserClip->SetSequence(running(), true, WrapMode::Loop);
}

// Listens for the clip's stop, which is the only way back to the run; a sequence that never stops
// would leave the figure in its reaction.
void RunnerCharacter::React(const std::string& sequence) {
    chaserClip->movieClip()->onStop.AddOnce(this, &RunnerCharacter::OnStop);
    chaserClip->SetSequence(sequence, true, WrapMode::Once);
}

void RunnerCharacter::OnStop() {
    // Unsubscribes first, so that the listener is there for reactions alone and not for the loop
    // that Run starts.
    chaserClip->movieClip()->onStop.Remove(this, &RunnerCharacter::OnStop);
    Run();
}

void RunnerChaser::Describe(Type<RunnerChaser>& type) {
    type.Field("chaserClip", &RunnerChaser::chaserClip)
        .Field("girlSequenceOnHit", &RunnerChaser::girlSequenceOnHit)
        .Field("girlSequenceOnMiss", &RunnerChaser::girlSequenceOnMiss)
        .Field("girlRunLoop", &RunnerChaser::girlRunLoop);
}

void RunnerChaser::Hit() {
    if (!girlSequenceOnHit.empty()) React(girlSequenceOnHit);
}

void RunnerRunner::Describe(Type<RunnerRunner>& type) {
    type.Field("chaserClip", &RunnerRunner::chaserClip)
        .Field("runLoop", &RunnerRunner::runLoop)
        .Field("sequenceOnHit", &RunnerRunner::sequenceOnHit)
        .Field("sequenceOnHit2", &RunnerRunner::sequenceOnHit2)
        .Field("sequenceOnMiss", &RunnerRunner::sequenceOnMiss);
}

void RunnerRunner::Hit() {
    // A draw of 50 still gives sequenceOnHit2, while 51 gives sequenceOnHit.
    React(Random::shared().Range(0, 100) < kSecondHitChance ? sequenceOnHit2 : sequenceOnHit);
}

}  // namespace Vesk::MiniGames::Runner
