// The verb `bus`: sets the volume of a sound bus.

#include "framework/core/prelude.h"
#include "platform/audio/sound_bus.h"
#include "platform/core/application.h"
#include "platform/timeline/cue_line.h"
#include "platform/timeline/track.h"

namespace Tarnwick::Timeline::SonikBusControl {

struct SonikBusControlBehaviour : CueBehaviour {
    std::string bus;
    float volume = 0;
};

using SonikBusControlClip = CueOf<SonikBusControlBehaviour>;

/// One mixer for all the cues of a sheet, whatever their buses: the last weighted cue names the bus, which gets the sum
/// of the weighted cues' volumes. Between cues the bus keeps what it was last given.
class SonikBusControlMixerBehaviour : public TrackMixer {
public:
    void OnFrame(const TimelineFrame&) override {
        if (!Application::current().isPlaying) return;
        std::string bus;
        float volume = 0;
        for (const auto& input : inputs<SonikBusControlBehaviour>()) {
            if (input.weight() == 0) continue;
            bus = input.bus;
            volume += input.weight() * input.volume;
        }
        if (!bus.empty()) SoundBus(bus).setVolume(volume);
    }
};

class SonikBusControlTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"bus"}; }
    bool blends() const override { return true; }

    std::unique_ptr<Cue> ReadCue(CueLine& line) const override {
        auto cue = std::make_unique<SonikBusControlClip>();
        const std::string& bus = cue->settings.bus = line.Subject<std::string>();
        cue->settings.volume = line.Get("volume", cue->settings.volume);
        if (bus != SoundBus::kMaster && !SoundBus::IsUnderChannel(bus)) line.subject().Fail("no such bus");
        if (line.data().Has("for")) cue->pace = Cue::Pace::Action;
        return cue;
    }

    std::unique_ptr<TrackMixer> CreateMixer() override { return std::make_unique<SonikBusControlMixerBehaviour>(); }
};

PLATFORM_TYPE(SonikBusControlTrack, Track);

}  // namespace Tarnwick::Timeline::SonikBusControl
