/*
 * Turns a `camera` line of a timeline into a cue for a mixing controller and plays it. Reading the
 * line settles the goal shot, the controller and the blend. During play the mixer only forwards
 * cues to the bound controller, which moves the camera weights itself in its late frame.
 */
#include "framework/presentation/cameras/mixer/cambrel_mixer_track.h"

#include "platform/cameras/virtual_camera.h"
#include "platform/timeline/cue_line.h"

namespace Tarnwick::Timeline::CambrelMixer {

PLATFORM_TYPE(CambrelMixerTrack, Track);

namespace {

/// The kind of blend follows from the settings that the line gives, unless it names one.
CambrelMixingController::Blend ReadBlend(CueLine& line) {
    using Kind = CambrelMixingController::Type;
    CambrelMixingController::Blend blend;
    blend.time = line.Get("time", 0.0f);
    blend.springiness = line.Get("springiness", 0.0f);
    blend.curve = line.Get<Curve>("curve");
    // The order sets the precedence: a curve with keys beats springiness, and a named type beats
    // both. Springiness 3 together with a curve therefore gives `Curve`.
    if (blend.springiness > 0) blend.type = Kind::Lerp;
    if (!blend.curve.keys.empty()) blend.type = Kind::Curve;
    blend.type = line.Get("type", blend.type);
    return blend;
}

}  // namespace

std::unique_ptr<Cue> CambrelMixerTrack::ReadCue(CueLine& line) const {
    auto cue = std::make_unique<CambrelMixerClip>();
    const auto goal = line.Read<Ref<VirtualCamera>>(line.subject());
    auto controller = line.Get<Ref<CambrelMixingController>>("mixer");
    // A mixer named in the line wins over the search, which needs a goal to start from and also
    // finds inactive controllers.
    if (!controller && goal) controller = goal->node().FindAbove<CambrelMixingController>(Search::IncludeInactive);
    if (!controller) line.data().Fail("a camera cue needs a shot below a mixer");

    cue->target = &controller->node();
    cue->pace = Cue::Pace::Lasting;
    cue->settings.goalCamera = goal;
    cue->settings.blend = ReadBlend(line);
    return cue;
}

std::unique_ptr<TrackMixer> CambrelMixerTrack::CreateMixer() {
    return std::make_unique<CambrelMixerMixerBehaviour>();
}

void CambrelMixerMixerBehaviour::OnFrame(const TimelineFrame&) {
    auto* controller = track().binding<CambrelMixingController>();
    if (!controller) return;
    for (const CambrelMixerBehaviour& input : inputs<CambrelMixerBehaviour>()) {
        // `ProcessFrame` replaces the controller's blend, so a cue without weight must not reach
        // it.
        if (input.weight() > 0) controller->ProcessFrame(input);
    }
}

}  // namespace Tarnwick::Timeline::CambrelMixer
