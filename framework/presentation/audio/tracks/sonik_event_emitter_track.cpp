// The verb `emitter`: plays, stops and steers a sound emitter of the scene.

#include "framework/core/prelude.h"
#include "platform/audio/sound_emitter.h"
#include "platform/core/application.h"
#include "platform/timeline/cue_line.h"
#include "platform/timeline/track.h"

namespace Tarnwick::Timeline::SonikEventEmitter {

/// What one cue asks of the emitter, at every evaluation in which it has weight.
struct SonikEventEmitterTimelineBehaviour : CueBehaviour {
    // SetParam neither starts nor stops the emitter. A parameter and a volume are applied whatever
    // the command, so one cue can start a sound and steer it.
    PLATFORM_MEMBER_ENUM(Command, SetParam, Play, Stop);

    Command command = Command::SetParam;
    std::string parameterName;
    float parameterValue = 0;
    // True only if the cue states a volume; otherwise the instance's volume is left alone and the
    // default below is not applied.
    bool setVolume = false;
    float volume = 1;
};

using SonikEventEmitterTimelineClip = CueOf<SonikEventEmitterTimelineBehaviour>;

/// Runs the cues' commands in order, and sets each parameter to the sum of its values by weight.
class SonikEventEmitterTimelineMixerBehaviour : public TrackMixer {
public:
    void OnFrame(const TimelineFrame&) override {
        using enum SonikEventEmitterTimelineBehaviour::Command;
        auto* emitter = track().binding<SoundEmitter>();
        // Outside play, or with no emitter bound, the cues have no effect.
        if (!emitter || !Application::current().isPlaying) return;
        std::map<std::string, float> sums;
        for (const auto& input : inputs<SonikEventEmitterTimelineBehaviour>()) {
            // Without this, cues that the playhead is not in would still issue their commands.
            if (input.weight() == 0) continue;
            // Commands repeat at every evaluation, so the isPlaying tests here and below keep a
            // Play cue from restarting its sound each frame. Where cues overlap, a later one acts
            // on the state that the earlier one left.
            if (input.command == Stop && emitter->isPlaying()) emitter->Stop();
            if (input.command == Play && !emitter->isPlaying()) emitter->Play();
            // The sum is not divided by the total weight. Values 2 and 4 at weights 0.25 and 0.75
            // give 0.5 + 3 = 3.5, but a lone 4 at weight 0.5 gives 2.
            if (!input.parameterName.empty()) sums[input.parameterName] += input.weight() * input.parameterValue;
            // Volume is not blended: the last weighted cue that states one wins, at its full
            // value.
            if (input.setVolume) emitter->instance().setVolume(input.volume);
        }
        // Set after the loop, so each parameter gets its finished sum once, and after any Play of
        // this frame.
        for (const auto& [name, sum] : sums) emitter->SetParameter(name, sum);
    }
};

class SonikEventEmitterTimelineTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"emitter"}; }
    bool blends() const override { return true; }

    std::unique_ptr<Cue> ReadCue(CueLine& line) const override {
        auto cue = std::make_unique<SonikEventEmitterTimelineClip>();
        auto& settings = cue->settings;
        cue->target = &line.Subject<Ref<SoundEmitter>>()->node();
        settings.command = line.Get("do", settings.command);
        settings.parameterName = line.Get<std::string>("parameter");
        settings.parameterValue = line.Get("value", settings.parameterValue);
        settings.setVolume = line.data().Has("volume");
        settings.volume = line.Get("volume", settings.volume);
        // A stated duration changes the cue's pace; without one it keeps the default pace.
        if (line.data().Has("for")) cue->pace = Cue::Pace::Action;
        return cue;
    }

    std::unique_ptr<TrackMixer> CreateMixer() override {
        return std::make_unique<SonikEventEmitterTimelineMixerBehaviour>();
    }
};

PLATFORM_TYPE(SonikEventEmitterTimelineTrack, Track);

}  // namespace Tarnwick::Timeline::SonikEventEmitter
