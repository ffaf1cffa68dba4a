/*
 * Builds a table of named markers from the director's cue sheet and moves the playhead by looking
 * names up in it. GenerateMarkers fills the table, Run jumps through it, and ProcessFrame lets
 * another timeline drive this one, either in step with it or by a jump followed by free running.
 * The shared currentMarker tells ProcessFrame whether a cue is new, NextMarker where to go on
 * from, and a save where to resume. At start-up, OnLoaded builds and checks the table, OnCreate
 * may hold the director back, and StartWhenReady chooses the opening unless FromDict has restored
 * a position.
 */
#include "framework/pnc/timeline/timeline_controller.h"

#include <algorithm>
#include <utility>

#include "framework/core/loading/scene_loader.h"
#include "framework/core/reference_helper.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/timeline/segment_plan.h"
#include "framework/pnc/timeline/time_machine_track.h"
#include "framework/pnc/timeline/timeline_check.h"
#include "framework/pnc/timeline/timeline_controller_control_track.h"
#include "platform/core/application.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Tarnwick::Timeline {

using Components::ReferenceHelper;
using PnC::States::StateMachine;

namespace {

bool InPlay() {
    return Application::current().isPlaying;
}

// A scene without a helper counts as ready; otherwise the wait in StartWhenReady would never end
// there.
bool RegistryIsReady() {
    return !ReferenceHelper::instance() || ReferenceHelper::instance()->initialized();
}

bool LevelAwaitsRestore() {
    const auto* loader = Scenes::Find<Utils::SceneLoader>();
    return loader && loader->restoring();
}

// A value that can't be read as a number becomes 0, so FromDict goes on from the beginning instead
// of failing on the time.
double TimeIn(const Json& saved) {
    try {
        return saved.AsDouble();
    } catch (const JsonError&) {
        return 0;
    }
}

}  // namespace

PLATFORM_TYPE(TimelineController, Component);

void TimelineController::Describe(Type<TimelineController>& type) {
    type.Field("timeline", &TimelineController::timeline)
        .Field("startMarker", &TimelineController::startMarker)
        .Field("updateUsingDeltaTime", &TimelineController::updateUsingDeltaTime)
        .Field("pauseOnDefault", &TimelineController::pauseOnDefault)
        .Field("shouldSave", &TimelineController::shouldSave)
        .Field("directorUpdateMode", &TimelineController::directorUpdateMode)
        .ShortForm("startMarker")
        .Operation("Run", &TimelineController::Run)
        .Operation("Skip", &TimelineController::Skip)
        .Operation("Play", &TimelineController::Play)
        .Operation("Stop", &TimelineController::Stop)
        .Operation("SetPause", &TimelineController::SetPause);
}

// Markers

void TimelineController::Plan(Segment& segment, const Data& settings, CueSheet& sheet) {
    PlanSegment(segment, settings, sheet, node(), FindMachine());
}

// A machine on the same node wins, whichever controller it names. Failing that, the scene is
// searched, inactive nodes included, for a machine that points back at this controller. The result
// can be null.
StateMachine* TimelineController::FindMachine() {
    if (auto* beside = node().Get<StateMachine>()) return beside;
    if (!node().scene()) return nullptr;
    for (StateMachine* machine : node().scene()->top().FindAllBelow<StateMachine>(Search::IncludeInactive)) {
        if (machine->timelineController == this) return machine;
    }
    return nullptr;
}

// Rebuilds the whole table from the current sheet. The map holds plain pointers to the sheet's
// clips, so it must be rebuilt whenever those clips are replaced.
void TimelineController::GenerateMarkers() {
    if (!timeline) timeline = node().Get<Director>();
    clipList.clear();
    timelineClips.clear();
    timelineAsset = timeline ? &timeline->sheet() : nullptr;
    if (!timelineAsset) return;

    for (TimeMachineTrack* track : timelineAsset->TracksOf<TimeMachineTrack>()) {
        timeMachineTrack = track;
        for (const TimeMachineClip* clip : track->clips()) {
            if (clip->settings.action != TimeMachineBehaviour::TimeMachineAction::Marker) continue;
            const std::string& label = clip->settings.markerLabel;
            // emplace leaves an existing entry alone: the first clip with a label keeps it, and
            // clipList receives that label once.
            if (timelineClips.emplace(label, clip).second) {
                clipList.push_back(label);
            } else {
                Log::Warning("Duplicate Marker Name : {}  at : {}", label, clip->start);
            }
        }
    }
}

std::vector<std::string> TimelineController::markerNames() {
    // Outside play the sheet may have been edited since the last call, so the table is made
    // afresh.
    if (!InPlay()) GenerateMarkers();
    std::vector<std::string> names{""};
    for (const auto& [label, clip] : timelineClips) names.push_back(label);
    names.emplace_back(SKIP);
    return names;
}

const Cue* TimelineController::GetClip(std::string_view marker) const {
    const auto found = timelineClips.find(marker);
    return found == timelineClips.end() ? nullptr : found->second;
}

// With the labels a, b, c, the marker a gives b, while c or an unknown name gives an empty string.
// Run ignores an empty label, so skipping past the last marker leaves the playhead where it is.
std::string TimelineController::NextMarker(std::string_view marker) const {
    const auto found = std::ranges::find(clipList, marker);
    if (found == clipList.end()) {
        Log::Info("Index not found");
    } else if (std::next(found) == clipList.end()) {
        Log::Info("Index is last - can't go next");
    } else {
        return *std::next(found);
    }
    return {};
}

void TimelineController::Run(std::string_view marker) {
    const std::string label = marker == SKIP ? NextMarker(currentMarker) : std::string(marker);
    if (label.empty()) return;
    if (!timelineAsset) GenerateMarkers();
    const Cue* clip = GetClip(label);
    if (!clip) return Log::Warning("marker does not exist {}   controller: {}", label, name());

    // Set only once the clip is found, so a failed jump leaves both the current marker and the
    // playhead unchanged.
    currentMarker = label;
    timeline->setTime(clip->start);
    if (InPlay()) return;
    // The first evaluation may only switch on what the second shows.
    timeline->Evaluate();
    timeline->Evaluate();
}

// Playing

void TimelineController::Play() {
    if (timeline) timeline->Play();
}

void TimelineController::Stop() {
    if (timeline) timeline->Stop();
}

// Pausing twice keeps wasPlaying, because the second call finds the timeline no longer playing.
// Resuming clears the flag, so a second resume does nothing.
void TimelineController::SetPause(bool value) {
    if (value && isPlaying()) {
        wasPlaying = true;
        timeline->Pause();
    } else if (!value && std::exchange(wasPlaying, false)) {
        Play();
    }
}

// Being conducted

void TimelineController::ProcessFrame(const TimelineControllerControlBehaviour* input, const TimelineFrame& frame) {
    if (!InPlay()) GenerateMarkers();
    const float step = updateUsingDeltaTime ? Time::delta() : frame.delta;
    if (!input) {
        // Forgetting the marker makes the next cue count as new, even if it names the same marker
        // as the last one, and so jump to its start again.
        currentMarker.clear();
        if (pauseOnDefault || !InPlay()) return;
        StepForward(step);
    } else if (input->sync || !InPlay()) {
        return FollowParent(*input, frame.time);
    } else if (currentMarker != input->marker) {
        if (input->marker.empty()) Log::Error("Null Marker at {}", frame.id);
        // Run records the marker, so later frames of the same cue skip this branch and the child
        // plays on instead of jumping back each frame.
        Run(input->marker);
    } else if (timeline->updateMode == Director::UpdateMode::Manual) {
        input->reverse ? StepBack(step) : StepForward(step);
    }
    timeline->Evaluate();
}

// Maps the parent's time into the marker. For a cue that starts at 10 and a marker that starts at
// 30, a parent time of 12 puts the child at 32. A parent time before the cue gives the marker's
// start.
void TimelineController::FollowParent(const TimelineControllerControlBehaviour& input, double parentTime) {
    const Cue* clip = GetClip(input.marker);
    if (!clip) return Log::Error("Missing Key : {}   {}", input.marker, name());
    // Bounded by the cue's end and not by the marker's length: a longer cue runs on into what follows.
    const float offset =
        std::clamp(static_cast<float>(parentTime - input.startTime), 0.0f, static_cast<float>(input.endTime));
    timeline->setTime(clip->start + offset);
    timeline->Evaluate();
}

// Carries the overshoot past the end: in a timeline of 10 seconds, a step of 0.3 from 9.9 lands on
// 0.2. Landing exactly on 10 stays there.
void TimelineController::StepForward(double seconds) {
    const double time = timeline->time() + seconds;
    timeline->setTime(time > timeline->duration() ? time - timeline->duration() : time);
}

// With a step of 0.1, 0.25 goes to 0.15, but 0.15 goes straight to the end, since another step
// from 0.05 would fall below zero.
void TimelineController::StepBack(double seconds) {
    const double time = timeline->time() - seconds;
    timeline->setTime(time - seconds < 0 ? timeline->duration() : time);  // wraps one step early
}

// Saving

Json TimelineController::ToDict() const {
    return Json::Map({{"currentMarker", currentMarker}, {"time", timeline->time()}, {"playing", isPlaying()}});
}

// Reads the record before touching the director. Setting restored tells StartWhenReady to leave
// the position alone, whether it has yet to begin or is already waiting.
void TimelineController::FromDict(const Json& record) {
    const double time = TimeIn(record.At("time"));
    const bool playing = record.At("playing").AsBool();
    const std::string marker = record.Has("currentMarker") ? record.At("currentMarker").ToText() : "";
    restored = true;

    timeline->Stop();
    // A marker resumes at its start, not at the saved time.
    marker.empty() ? timeline->setTime(time) : Run(marker);
    if (playing) return timeline->Play();
    // A timeline saved at rest is evaluated once to show the restored position before it is
    // paused.
    timeline->Evaluate();
    timeline->Pause();
}

// Life

void TimelineController::OnLoaded() {
    // The table must come first, because the check looks its targets up there.
    GenerateMarkers();
    for (const std::string& problem : CheckJumpTargets(*this)) Log::Error("{}", problem);
}

void TimelineController::OnCreate() {
    if (!timelineAsset) GenerateMarkers();
    if (!timeline) return;
    timeline->updateMode = directorUpdateMode;
    // Whatever the opening did in the frames before the restore would stay: a prop that it moves has no record.
    if (shouldSave && LevelAwaitsRestore()) heldForRestore = std::exchange(timeline->playOnWake, false);
}

void TimelineController::OnFirstFrame() {
    if (timeline) Start(StartWhenReady());
}

Routine TimelineController::StartWhenReady() {
    // The exchange runs first, so playOnWake is cleared in either case. heldForRestore stands in
    // for the value that OnCreate took away.
    const bool playOnWake = std::exchange(timeline->playOnWake, false) || heldForRestore;
    timeline->updateMode = Director::UpdateMode::GameTime;  // whatever was authored
    // After an early restore the marker is the saved one and must survive.
    if (!restored) currentMarker.clear();

    // A controller that doesn't save has no restore to wait for, so it waits for the registry
    // alone.
    co_await Until([this] { return RegistryIsReady() && !(shouldSave && LevelAwaitsRestore()); });
    // The loader waits for the registry too, and may have restored the level a moment earlier. A level whose restore
    // found no snapshot, or failed, begins from the start.
    if (restored) co_return;
    if (!startMarker.empty()) {
        Run(startMarker);
    } else if (playOnWake) {
        Play();
    }
}

}  // namespace Tarnwick::Timeline
