#include "framework/pnc/timeline/segment_plan.h"

#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/pnc/timeline/time_machine_track.h"
#include "platform/timeline/cue_line.h"
#include "platform/timeline/cue_sheet.h"

namespace Tarnwick::Timeline {
namespace {

using Action = TimeMachineBehaviour::TimeMachineAction;
using Clips = std::vector<std::unique_ptr<TimeMachineClip>>;

constexpr double kEmptyLoopLength = 2;
/// The playhead spends one frame in a jump however long that is, so it is long enough for any speed.
constexpr double kJumpLength = 2;

constexpr std::string_view kOnward = "onward";
constexpr std::string_view kStay = "stay";

bool IsSwitch(const Data& value) {
    return value.isScalar() && (value.text() == "true" || value.text() == "false");
}

/// `idle` and `loop` take true or, for short, the segment's state.
bool IsOn(const Data& value) {
    return value && (!IsSwitch(value) || value.As<bool>());
}

std::unique_ptr<TimeMachineClip> MarkerOf(const Segment& segment, const Data& settings, Node& owner) {
    auto marker = std::make_unique<TimeMachineClip>();
    marker->start = segment.start;
    marker->length = segment.length;
    marker->settings.markerLabel = segment.name;
    marker->settings.idle = IsOn(settings["idle"]);

    LoadContext context(&owner);
    for (const Data& state : {settings["idle"], settings["loop"], settings["state"]}) {
        if (state && !IsSwitch(state)) ReadValue(state, marker->settings.state, context);
    }
    return marker;
}

std::unique_ptr<TimeMachineClip> JumpTo(std::string_view target, const Segment& segment) {
    auto jump = std::make_unique<TimeMachineClip>();
    jump->start = segment.contentEnd();
    jump->settings.markerLabel = segment.name;
    if (target == kStay) {
        constexpr double kJustInside = 0.01;
        jump->settings.action = Action::JumpToTime;
        jump->settings.timeToJumpTo = static_cast<float>(jump->start + kJustInside);
    } else {
        jump->settings.action = Action::JumpToMarker;
        jump->settings.markerToJumpTo = target;
    }
    return jump;
}

/// The jumps of a `next`, most wanted first. A target without a condition replaces `otherwise`.
Clips ReadBranches(const Data& next, const Segment& segment, Node& owner, std::string& otherwise) {
    Clips jumps;
    for (const Data& branch : next.items()) {
        if (branch.isScalar()) {
            otherwise = branch.text();
            continue;
        }
        branch.AllowOnly({"if", "unless", "to"});
        CueLine line(branch, owner);
        jumps.push_back(JumpTo(line.Require<std::string>("to"), segment));
        jumps.back()->ReadCondition(line);
    }
    return jumps;
}

}  // namespace

void PlanSegment(Segment& segment, const Data& settings, CueSheet& sheet, Node& owner,
                 PnC::States::StateMachine* machine) {
    settings.AllowOnly({"state", "idle", "loop", "next"});
    const bool loops = IsOn(settings["idle"]) || IsOn(settings["loop"]);
    if (segment.length == 0) segment.length = loops ? kEmptyLoopLength : kShortestCue;
    segment.group = IsOn(settings["idle"]) ? "idles" : loops ? "loops" : "cutscenes";

    std::string otherwise = TimeMachineClip::LAST_IDLE;
    if (loops) {
        otherwise = segment.name;
    } else if (!machine) {
        otherwise = kStay;
    } else if (sheet.segments.empty()) {
        otherwise = kOnward;  // a level's opening has no idle to go back to
    }

    Clips clips = ReadBranches(settings["next"], segment, owner, otherwise);
    if (otherwise != kOnward) clips.push_back(JumpTo(otherwise, segment));
    if (!clips.empty()) segment.tail = otherwise == kOnward ? kShortestCue : kJumpLength;
    for (const auto& jump : clips) jump->length = segment.tail;
    clips.push_back(MarkerOf(segment, settings, owner));

    // Of the jumps that act in one frame the last wins, so they go in backwards.
    auto& track = static_cast<TimeMachineTrack&>(sheet.TrackFor(TypeOf<TimeMachineTrack>(), *clips.back()));
    track.stateMachine = machine;
    for (auto& clip : clips | std::views::reverse) {
        clip->where = settings.where();
        track.cues.push_back(std::move(clip));
    }
}

}  // namespace Tarnwick::Timeline
