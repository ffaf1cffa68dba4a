/*
 * Stops a sound as the mode asks and releases it in every case, even when None skips the stop.
 */
#include "framework/presentation/audio/stop_mode.h"

namespace Tarnwick::Timeline::Soniks {

void EndSound(const SoundInstance& instance, STOP_MODE mode) {
    if (mode != STOP_MODE::None)
        instance.Stop(mode == STOP_MODE::Immediate ? SoundStop::Immediate : SoundStop::FadeOut);
    instance.Release();
}

}  // namespace Tarnwick::Timeline::Soniks
