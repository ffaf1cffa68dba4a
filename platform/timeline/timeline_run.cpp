/*
 * Carries a sheet's cues through time. The constructor builds a mixer for each track that has cues
 * and a behaviour for each cue. Evaluate then sets the weights and leaves the cues that are over,
 * plays those under the playhead, and last of all lets the mixers act on the result.
 */
#include "platform/timeline/timeline_run.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/log.h"

namespace Platform {
namespace {

template <class Step>
void Guarded(const Cue& cue, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", cue.where, error.what());
    }
}

float WeightAt(const Cue& cue, double time) {
    double weight = 1;
    // A cue from 2 to 6 with a fadeIn of 1 weighs 0.25 at 2.25; where the fades overlap, the lower
    // weight counts.
    if (cue.fadeIn > 0) weight = std::min(weight, (time - cue.start) / cue.fadeIn);
    if (cue.fadeOut > 0) weight = std::min(weight, (cue.end() - time) / cue.fadeOut);
    return static_cast<float>(weight);
}

bool RanOver(const Cue& cue, const TimelineFrame& frame) {
    // Going from 1 to 1.5 runs over a cue from 1.2 to 1.3. A jump passes no stretch of time, so
    // only a cue starting right at the playhead counts.
    const bool reached = frame.jumped ? cue.start == frame.time : frame.previousTime < cue.start;
    return reached && cue.end() <= frame.time;
}

}  // namespace

TimelineRun::TimelineRun(const CueSheet& sheet) : duration(sheet.duration()) {
    for (const auto& track : sheet.tracks) {
        if (track->cues.empty()) continue;
        TrackMixer& mixer = *mixers.emplace_back(track->CreateMixer());
        mixer.track_ = track.get();
        for (const auto& cue : track->cues) {
            behaviours.push_back(mixer.inputs_.emplace_back(cue->CreateBehaviour()).get());
            behaviours.back()->cue_ = cue.get();
        }
    }
}

void TimelineRun::Evaluate(const TimelineFrame& frame) {
    // A pass of its own, so that old cues exit before new ones enter, and those entering find all
    // weights set for this frame.
    for (CueBehaviour* behaviour : behaviours) {
        const Cue& cue = behaviour->cue();
        const bool covered = Covers(cue, frame.time);
        behaviour->weight_ = covered ? WeightAt(cue, frame.time) : 0;
        if (behaviour->inside && !covered) Leave(*behaviour, frame);
    }
    for (CueBehaviour* behaviour : behaviours) {
        const Cue& cue = behaviour->cue();
        if (Covers(cue, frame.time)) {
            Play(*behaviour, frame);
        } else if (cue.neverSkipped && RanOver(cue, frame)) {
            Play(*behaviour, frame);
            Leave(*behaviour, frame);
        }
    }
    for (const auto& mixer : mixers) Guarded(*mixer->track().cues.front(), [&] { mixer->OnFrame(frame); });
}

void TimelineRun::NotifyStop() {
    for (CueBehaviour* behaviour : behaviours) Guarded(behaviour->cue(), [&] { behaviour->OnStop(); });
}

bool TimelineRun::Covers(const Cue& cue, double time) const {
    constexpr double kHair = 1e-9;
    // Ends are otherwise exclusive, so a playhead held at the end would fall outside the cues that
    // end there. The hair allows for ends that EndAt put just short.
    if (time == duration && cue.length > 0) return cue.end() > duration - kHair;
    return cue.start <= time && time < cue.end();
}

void TimelineRun::Leave(CueBehaviour& behaviour, const TimelineFrame& frame) const {
    behaviour.inside = false;
    Guarded(behaviour.cue(), [&] { behaviour.OnExit(frame); });
}

void TimelineRun::Play(CueBehaviour& behaviour, const TimelineFrame& frame) const {
    if (!std::exchange(behaviour.inside, true)) Guarded(behaviour.cue(), [&] { behaviour.OnEnter(frame); });
    Guarded(behaviour.cue(), [&] { behaviour.OnFrame(frame); });
}

}  // namespace Platform
