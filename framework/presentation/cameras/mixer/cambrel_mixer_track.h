#pragma once

#include "framework/presentation/cameras/mixer/cambrel_mixing_controller.h"
#include "platform/timeline/track.h"

namespace Tarnwick::Timeline::CambrelMixer {

/// One `camera` cue: the shot to go to, and how.
struct CambrelMixerBehaviour : CueBehaviour {
    Ref<VirtualCamera> goalCamera;  ///< without one the cue only changes the kind of the running blend
    CambrelMixingController::Blend blend;
};

using CambrelMixerClip = CueOf<CambrelMixerBehaviour>;

/// Hands the cues under the playhead to the controller.
class CambrelMixerMixerBehaviour : public TrackMixer {
public:
    void OnFrame(const TimelineFrame& frame) override;
};

/// Reads `{camera: Gate, time: 1.5}`. Its target is the controller above that shot.
class CambrelMixerTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"camera"}; }
    std::unique_ptr<Cue> ReadCue(CueLine& line) const override;
    std::unique_ptr<TrackMixer> CreateMixer() override;
    bool exclusive() const override { return true; }
};

}  // namespace Tarnwick::Timeline::CambrelMixer
