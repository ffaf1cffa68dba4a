/*
 * Moves a playhead through a cue sheet and has a TimelineRun show each moment. The sheet is read
 * on first use and kept, while the run lasts only until Stop. Advance, driven by game time or by
 * hand, ends in EvaluateFrom, and so does Evaluate. A cue may call back into the director
 * meanwhile, so flags keep such calls from disturbing the evaluation under way.
 */
#include "platform/timeline/director.h"

#include <cmath>
#include <utility>

#include "platform/scene/roster.h"
#include "platform/scene/type.h"
#include "platform/timeline/cue_sheet_reader.h"
#include "platform/timeline/timeline_run.h"

namespace Platform {
namespace {

struct Directors {
    Directors() {
        Engine::on(Phase::Timelines).Add([] {
            Roster<Director>::ForEach([](Director& director) {
                if (director.updateMode == Director::UpdateMode::GameTime) director.Advance(Time::delta());
            });
        });
    }
};

}  // namespace

PLATFORM_SERVICE(Directors);
PLATFORM_TYPE(Director, Component);

void Director::Describe(Type<Director>& type) {
    type.Field("segments", &Director::segments)
        .Field("cues", &Director::cues)
        .Field("standing", &Director::standing)
        .Field("playOnWake", &Director::playOnWake)
        .Field("updateMode", &Director::updateMode)
        .Field("end", &Director::end)
        .Field("speed", &Director::speed)
        .ShortForm("cues")
        .Operation("Play", &Director::Play)
        .Operation("Pause", &Director::Pause)
        .Operation("Stop", &Director::Stop);
}

Director::Director() = default;
Director::~Director() = default;

CueSheet& Director::sheet() {
    if (!sheet_) {
        // Empty while it is being read, in case its cues lead back here.
        sheet_ = std::make_unique<CueSheet>();
        const Data all = cues ? Data::Map({{name(), cues}}, cues.place()) : segments;
        *sheet_ = ReadCueSheet(all, standing, node(), node().Get<ISegmentPlanner>());
    }
    return *sheet_;
}

double Director::duration() {
    return sheet().duration();
}

void Director::setTime(double time) {
    time_ = time;
    jumped = true;
}

void Director::Play() {
    if (!playback) playback = std::make_shared<TimelineRun>(sheet());
    playing = true;
}

void Director::Pause() {
    playing = interrupted = false;
    // During an evaluation the behaviours are told only afterwards, by EvaluateFrom.
    pausedWhileEvaluating = evaluating;
    if (playback && !evaluating) playback->NotifyStop();
}

void Director::Stop() {
    // Goes first, as it needs the playback to tell the behaviours.
    Pause();
    playback.reset();
    setTime(0);
}

void Director::Evaluate() {
    EvaluateFrom(time_, 0);
}

void Director::Advance(float seconds) {
    if (!playing) return;
    const float delta = seconds * speed;
    const double previousTime = time_;
    // After a jump the frame shows exactly the time that was set.
    if (!jumped) time_ += delta;
    if (time_ < duration()) return EvaluateFrom(previousTime, delta);
    PassTheEnd(previousTime, delta);
}

void Director::PassTheEnd(double previousTime, float delta) {
    const double beyond = time_ - duration();
    time_ = duration();
    EvaluateFrom(previousTime, delta);
    // A cue may have moved or paused the director during this evaluation, which then takes
    // precedence over `end`.
    if (jumped || !playing) return;

    if (end == End::Stop) {
        Stop();
    } else if (end == End::Loop && duration() > 0) {
        constexpr double kBeforeTheStart = -1;
        // With a duration of 4 and a playhead at 4.3, one evaluation is at 4 and the next at 0.3.
        // The previous time of -1 lets cues that start at 0 count as just reached.
        time_ = std::fmod(beyond, duration());
        EvaluateFrom(kBeforeTheStart, 0);
    }
}

void Director::EvaluateFrom(double previousTime, float delta) {
    // An evaluation asked for by a cue during another one is dropped.
    if (evaluating) return;
    if (!playback) playback = std::make_shared<TimelineRun>(sheet());

    const auto running = playback;  // a cue may stop this director
    evaluating = true;
    running->Evaluate({time_, previousTime, delta, std::exchange(jumped, false), ++evaluations, this});
    evaluating = false;
    if (std::exchange(pausedWhileEvaluating, false)) running->NotifyStop();
}

void Director::OnLoaded() {
    sheet();
}

void Director::OnEnable() {
    Roster<Director>::Join(*this);
    if (playOnWake || interrupted) Play();
}

void Director::OnDisable() {
    Roster<Director>::Leave(*this);
    const bool wasPlaying = playing;
    Stop();
    // Set after Stop, because Pause clears it.
    interrupted = wasPlaying;
}

}  // namespace Platform
