/*
 * Gives cues and tracks that do not override these factories a plain behaviour and a mixer that
 * does nothing.
 */
#include "platform/timeline/track.h"

#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(Track, Object);

std::unique_ptr<CueBehaviour> Cue::CreateBehaviour() const {
    return std::make_unique<CueBehaviour>();
}

std::unique_ptr<TrackMixer> Track::CreateMixer() {
    return std::make_unique<TrackMixer>();
}

}  // namespace Platform
