/*
 * Runs a butterfly's short life: Live waits a random moment, shows the clip and loops the idle,
 * and Explode ends that with a sound and a random burst clip. The isOut flag keeps it from
 * bursting twice before the next Restart.
 */
#include "game/minigames/arcade/actors/roadside/butterfly.h"

#include "framework/core/services/achievements/achievement_manager.h"
#include "framework/presentation/clips/clip_ref.h"
#include "platform/audio/sound_emitter.h"
#include "platform/math/random.h"
#include "platform/scene/type.h"

namespace Vesk::Levels::Transition8_9 {

namespace {
/// Seconds before it shows; by chance, so that a swarm does not beat in step.
constexpr float kShortestDelay = 0.1f;
constexpr float kLongestDelay = 0.5f;
}  // namespace

PLATFORM_TYPE(Butterfly, RoadsideAnimal);

void Butterfly::Describe(Type<Butterfly>& type) {
    type.Field("idleClip", &Butterfly::idleClip)
        .Field("explodeClips", &Butterfly::explodeClips)
        .Field("explodeAudio", &Butterfly::explodeAudio)
        .Field("achievementName", &Butterfly::achievementName)
        .Operation("PlayIdle", &Butterfly::PlayIdle)
        .Operation("Explode", &Butterfly::Explode);
}

std::vector<std::string> Butterfly::achievementsNames() {
    std::vector<std::string> names{""};
    // Without a manager the blank entry is the only choice.
    if (const auto* manager = Tarnwick::Achievements::AchievementManager::S()) {
        std::ranges::copy(manager->achievementNames(), std::back_inserter(names));
    }
    return names;
}

void Butterfly::OnFirstFrame() {
    clipRef->Hide();
    // It starts itself, so it appears without the scene having to call Restart first.
    Restart();
}

Routine Butterfly::Live() {
    co_await Seconds(Random::shared().Range(kShortestDelay, kLongestDelay));
    // Cleared only after the delay, so a butterfly that has burst cannot burst again while it
    // waits to come back.
    isOut = false;
    clipRef->Show();
    PlayIdle();
}

void Butterfly::Explode() {
    if (std::exchange(isOut, true)) return;
    // A Live still in its delay would otherwise show the clip and put the idle over the burst.
    updater.Stop();
    Play(explodeAudio);
    // With no burst clips the sound still plays, and the clip is left as it is.
    if (explodeClips.empty()) return;
    PlayOnce(explodeClips[Random::shared().Range(0, static_cast<int>(explodeClips.size()))]);
}

}  // namespace Vesk::Levels::Transition8_9
