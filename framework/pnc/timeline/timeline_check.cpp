/*
 * Looks through a loaded timeline for mistakes and gives back one line of text for each, prefixed
 * with the cue's place or the node's path. CheckTimeline starts from the list that
 * CheckJumpTargets returns, then adds its findings about markers, short jumps or pauses, and
 * counted items. The controller is only read. Lookups go through its GetClip, so GenerateMarkers
 * must have run first; otherwise valid targets would be reported as unknown.
 */
#include "framework/pnc/timeline/timeline_check.h"

#include "framework/pnc/inventory/inventory_item_accumulative.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/pnc/timeline/time_machine_track.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/presentation/tracks/inventory_playable_track.h"

namespace Tarnwick::Timeline {
namespace {

using Action = TimeMachineBehaviour::TimeMachineAction;
using Problems = std::vector<std::string>;

/// A state wakes a tenth of a second after it is entered, in a frame that may be as long again.
constexpr double kShortestState = 0.2;

void Report(const Cue& cue, const std::string& problem, Problems& problems) {
    problems.push_back(cue.where + ": " + problem);
}

std::vector<TimeMachineClip*> ClipsOf(const TimelineController& controller) {
    return controller.timeMachineTrack ? controller.timeMachineTrack->clips() : std::vector<TimeMachineClip*>();
}

// Reads the track without a null check. CheckJumpTargets calls it from inside its loop over
// ClipsOf, which has no turns when the track is null.
bool HasIdle(const TimelineController& controller) {
    const auto idle = [](const TimeMachineClip* clip) { return clip->settings.idle; };
    return controller.timeMachineTrack->stateMachine && std::ranges::any_of(ClipsOf(controller), idle);
}

void CheckMarker(const TimeMachineClip& clip, const TimelineController& controller, Problems& problems) {
    const TimeMachineBehaviour& marker = clip.settings;
    const std::string label = "'" + marker.markerLabel + "'";
    // GenerateMarkers keeps the first clip for a label, so a later clip with the same label gets a
    // different pointer back and is the one reported.
    if (controller.GetClip(marker.markerLabel) != &clip) Report(clip, "a second marker " + label, problems);
    for (const char* reserved : {TimelineController::SKIP, TimeMachineClip::LAST_IDLE, "stay", "onward"}) {
        if (marker.markerLabel == reserved) Report(clip, label + " is reserved", problems);
    }
    // A marker without a state has nothing to wake or save, so the checks below don't concern it.
    if (!marker.state) return;
    if (clip.length < kShortestState) Report(clip, label + " ends before its state wakes", problems);
    if (marker.idle && !marker.state->save) Report(clip, "the state of the idle " + label + " does not save", problems);
}

void CheckCountedItems(const CueSheet& sheet, Problems& problems) {
    using namespace InventoryTrack;
    for (const auto* track : sheet.TracksOf<InventoryPlayableTrack>()) {
        for (const auto& cue : track->cues) {
            const auto* item = static_cast<const InventoryPlayableClip&>(*cue).settings.item.get();
            // A cue without an item passes quietly, since dynamic_cast of a null pointer gives
            // null.
            if (dynamic_cast<const PnC::Inventory::InventoryItemAccumulative*>(item)) {
                Report(*cue, "'" + item->name() + "' would be counted at every frame", problems);
            }
        }
    }
}

}  // namespace

Problems CheckJumpTargets(const TimelineController& controller) {
    Problems problems;
    if (!controller.startMarker.empty() && !controller.GetClip(controller.startMarker)) {
        problems.push_back(controller.node().path() + ": unknown start marker '" + controller.startMarker + "'");
    }
    for (const TimeMachineClip* clip : ClipsOf(controller)) {
        if (clip->settings.action != Action::JumpToMarker) continue;
        const std::string& target = clip->settings.markerToJumpTo;
        // LAST_IDLE is a keyword and not a label in the marker table, so it has to be told apart
        // before GetClip is asked.
        if (target == TimeMachineClip::LAST_IDLE) {
            if (!HasIdle(controller)) Report(*clip, "there is no idle to go back to", problems);
        } else if (!controller.GetClip(target)) {
            Report(*clip, "unknown marker '" + target + "'", problems);
        }
    }
    return problems;
}

Problems CheckTimeline(const TimelineController& controller) {
    constexpr double kLongestStep = 3 * Time::kLongestFrame;
    Problems problems = CheckJumpTargets(controller);
    for (const TimeMachineClip* clip : ClipsOf(controller)) {
        if (clip->settings.action == Action::Marker) {
            CheckMarker(*clip, controller, problems);
        } else if (clip->length <= kLongestStep) {
            // The comparison includes equality: a jump or pause must be longer than three of the
            // longest frames to pass.
            Report(*clip, "a frame can step over this jump or pause", problems);
        }
    }
    if (controller.timelineAsset) CheckCountedItems(*controller.timelineAsset, problems);
    return problems;
}

}  // namespace Tarnwick::Timeline
