#pragma once

#include "framework/core/prelude.h"
#include "platform/audio/sound_instance.h"

namespace Tarnwick::Timeline::Soniks {

/// How a sound is ended. With `None` it plays on to its own end.
PLATFORM_ENUM(STOP_MODE, AllowFadeout, Immediate, None);

/// Ends the instance in that way, and releases it.
void EndSound(const SoundInstance& instance, STOP_MODE mode);

}  // namespace Tarnwick::Timeline::Soniks
