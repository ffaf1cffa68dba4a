/*
 * Samples the sound cues of the scene's timelines one after another and logs an error for each
 * name that has no event. PlayAllSonikClips starts the routine, which does nothing outside play;
 * it refills the track list, then waits for each sample to end before the next.
 */
#include "framework/presentation/audio/tracks/sonik_checker.h"

#include "framework/presentation/audio/tracks/sonik_event_track.h"
#include "platform/audio/sounds.h"
#include "platform/core/application.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"
#include "platform/timeline/cue_sheet.h"
#include "platform/timeline/director.h"

namespace Tarnwick::Timeline::Soniks {
namespace {

constexpr double kSampleSeconds = 0.2;

std::string NameOf(const Track& track) {
    return fmt::format("{} {}", track.verbs().front(), track.target ? track.target->name() : track.lane);
}

Routine PlaySample(const SonikEventPlayable* clip) {
    // A missing sound returns before any wait, so the next cue follows at once.
    if (!Sounds::FindEvent(clip->eventName)) {
        Log::Info("{}not found {} / {}", clip->displayName, clip->start, clip->end());
        Log::Error("{}: no such sound   {}", clip->where, clip->eventName);
        co_return;
    }
    Log::Info("{}", clip->eventName);
    const SoundInstance instance = Sounds::PlayOnce(clip->eventName);
    co_await Seconds(kSampleSeconds);
    // Cuts the sound dead so that samples do not overlap. The clip is not read after the wait,
    // since its timeline may be gone by then.
    instance.Stop(SoundStop::Immediate);
}

}  // namespace

void SonikChecker::Describe(Type<SonikChecker>& type) {
    type.Operation("PlayAllSonikClips", &SonikChecker::PlayAllSonikClips);
}
PLATFORM_TYPE(SonikChecker, Component);

void SonikChecker::CollectTracks() {
    const std::vector<Director*> directors = Scenes::FindAll<Director>();
    Timelines.assign(directors.begin(), directors.end());
    // Cleared first, or a second run would list each track twice.
    tracks.clear();
    for (Director* director : directors) {
        for (const auto& track : director->sheet().tracks) {
            Log::Info("{}", NameOf(*track));
            // Tracks of other kinds are logged but not collected.
            if (auto* sounds = dynamic_cast<SonikEventTrack*>(track.get())) tracks.emplace_back(sounds);
        }
    }
}

Routine SonikChecker::PlayAllSonikClip() {
    if (!Application::current().isPlaying) co_return;
    CollectTracks();
    // Walks a copy, because another run started during a wait would clear and refill the member.
    const std::vector<Ref<SonikEventTrack>> queue = tracks;
    for (const auto& track : queue) {
        if (track) Log::Info("{}!!!!!!!!!", NameOf(*track));
        // The track goes if its timeline is destroyed during a wait.
        for (std::size_t i = 0; track && i < track->cues.size(); ++i) {
            // The cast holds because SonikEventTrack::ReadCue makes no other kind of cue.
            co_await PlaySample(static_cast<const SonikEventPlayable*>(track->cues[i].get()));
        }
    }
}

}  // namespace Tarnwick::Timeline::Soniks
