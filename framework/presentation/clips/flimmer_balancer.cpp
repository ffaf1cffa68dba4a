/*
 * Gathers the clips marked `lowPriority` once, at its first frame, and from then on sets or clears
 * `freeze` on them whenever the performance manager reports a new state.
 */
#include "framework/presentation/clips/flimmer_balancer.h"

#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Tarnwick::Flimmers {

using ClipRefs::FlimmerClipRef;
using Performancer::PerformanceMan;

PLATFORM_TYPE(FlimmerBalancer, Component);

void FlimmerBalancer::OnFirstFrame() {
    for (FlimmerClipRef* clip : Scenes::FindAll<FlimmerClipRef>(Search::IncludeInactive)) {
        if (clip->lowPriority) lowPriorityClips.emplace_back(clip);
    }
    if (auto* manager = PerformanceMan::S()) manager->onStateChange.AddOnce(this, &FlimmerBalancer::OnStateChange);
}

void FlimmerBalancer::OnDestroy() {
    if (auto* manager = PerformanceMan::S()) manager->onStateChange.Remove(this, &FlimmerBalancer::OnStateChange);
}

void FlimmerBalancer::OnStateChange(PerformanceMan::State state) {
    for (FlimmerClipRef* clip : lowPriorityClips) {
        // The list is never pruned, so each entry is tested before use. Any state other than Pan
        // clears the flag, whoever set it.
        if (clip) clip->freeze = state == PerformanceMan::State::Pan;
    }
}

}  // namespace Tarnwick::Flimmers
