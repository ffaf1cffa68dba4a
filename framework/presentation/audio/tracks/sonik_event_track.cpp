#include "framework/presentation/audio/tracks/sonik_event_track.h"

#include <utility>

#include "framework/pnc/flags/game_event.h"
#include "platform/audio/sounds.h"
#include "platform/core/application.h"
#include "platform/timeline/cue_line.h"

namespace Tarnwick::Timeline::Soniks {
namespace {

using PnC::GameEvents::GameEvent;

class SonikEventMixerBehaviour : public TrackMixer {
public:
    void OnFrame(const TimelineFrame& frame) override {
        for (auto& input : inputs<SonikEventPlayableBehavior>()) input.UpdateBehaviour(frame);
    }
};

std::vector<SonikEventPlayable::Parameter> ReadParameters(const Data& data, const SoundEvent* event) {
    std::vector<SonikEventPlayable::Parameter> parameters;
    if (!event) return parameters;
    for (const auto& [name, value] : data.entries()) {
        if (const auto id = event->FindParameter(name)) {
            parameters.push_back({*id, value.As<float>()});
        } else {
            Log::Warning("{}: the sound '{}' has no parameter '{}'", value.where(), event->name, name);
        }
    }
    return parameters;
}

}  // namespace

std::unique_ptr<CueBehaviour> SonikEventPlayable::CreateBehaviour() const {
    return std::make_unique<SonikEventPlayableBehavior>();
}

void SonikEventPlayableBehavior::UpdateBehaviour(const TimelineFrame& frame) {
    // A timeline that is stepped by hand is put at each time, but only a move further than a frame can go, or back,
    // is a leap.
    const bool leapt = frame.jumped && lastTime && (frame.time < *lastTime || frame.time > *lastTime + kShortestCue);
    lastTime = frame.time;
    // What still rings from an earlier pass has been left behind.
    if (leapt && clip().fadesOnLeap && !isPlayheadInside) EndSound(eventInstance, STOP_MODE::AllowFadeout);

    // The edges are narrowed as the time is, or a jump to a segment's start could sound the last cue of the one before.
    const auto time = static_cast<float>(frame.time);
    const auto start = static_cast<float>(clip().start);
    const auto end = static_cast<float>(clip().end());
    if (time < start || time >= end) return Leave(leapt);
    if (!std::exchange(isPlayheadInside, true)) PlayEvent(time - start);
    isPaused = clip().clipIn < time;  // the timeline's time, not the cue's
}

bool SonikEventPlayableBehavior::gateOpen() const {
    return (!clip().mustHappened || clip().mustHappened->happened()) &&
           (!clip().mustNotHappened || !clip().mustNotHappened->happened());
}

void SonikEventPlayableBehavior::PlayEvent(double localTime) {
    const bool inPlay = Application::current().isPlaying;
    if (clip().eventName.empty() || (inPlay && !gateOpen())) return;
    eventInstance = Sounds::Create(clip().eventName);
    if (inPlay) eventInstance.AttachTo(clip().target);
    for (const auto& [id, value] : clip().parameters) eventInstance.SetParameter(id, value);
    const double seconds = clip().clipIn + (isPaused || !inPlay ? localTime : 0);
    eventInstance.setPositionMs(static_cast<int>(seconds * 1000));
    eventInstance.setVolume(clip().volume);
    eventInstance.Start();
}

void SonikEventPlayableBehavior::Leave(bool leapt) {
    if (!std::exchange(isPlayheadInside, false) || !eventInstance.valid()) return;
    EndSound(eventInstance, leapt && clip().fadesOnLeap ? STOP_MODE::AllowFadeout : clip().stopType);
    isPaused = false;
}

void SonikEventPlayableBehavior::OnStop() {
    isPlayheadInside = false;
    EndSound(eventInstance, STOP_MODE::Immediate);
}

std::unique_ptr<Cue> SonikEventTrack::ReadCue(CueLine& line) const {
    auto cue = std::make_unique<SonikEventPlayable>();
    cue->eventName = cue->displayName = line.Subject<SoundName>();
    cue->eventLength = static_cast<float>(Sounds::LengthOf(cue->eventName));
    cue->target = line.Get<Ref<Node>>("from");
    cue->clipIn = line.Get("clipIn", 0.0);
    cue->volume = line.Get("volume", cue->volume);
    cue->mustHappened = line.Get<Ref<GameEvent>>("if");
    cue->mustNotHappened = line.Get<Ref<GameEvent>>("unless");
    const SoundEvent* event = Sounds::FindEvent(cue->eventName);
    cue->parameters = ReadParameters(line.Take("parameters"), event);

    if (line.Get("whole", false)) {
        cue->pace = Cue::Pace::Alongside;
        cue->length = std::max(cue->eventLength - cue->clipIn, 0.0);
    } else if (event && event->loop) {
        cue->pace = Cue::Pace::Lasting;
        cue->lane = cue->eventName;  // so that no other sound cuts it short
    } else if (line.data().Has("for")) {
        cue->pace = Cue::Pace::Action;
    } else {
        cue->stopType = STOP_MODE::None;  // the segment need not wait for it to die away
        cue->fadesOnLeap = !line.data().Has("stop");
    }
    cue->stopType = line.Get("stop", cue->stopType);
    return cue;
}

std::unique_ptr<TrackMixer> SonikEventTrack::CreateMixer() {
    return std::make_unique<SonikEventMixerBehaviour>();
}

PLATFORM_TYPE(SonikEventTrack, Track);

}  // namespace Tarnwick::Timeline::Soniks
