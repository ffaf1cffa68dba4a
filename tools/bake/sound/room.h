#pragma once

#include "tools/bake/sound/signal.h"

namespace Bake::Sound {

/// Adds the echoes of a room to the signal, which grows by their tail. A `size` of 0 is dry, 0.3 a parlour and 1 a
/// cave. Each `channel` hears slightly different walls, which gives a stereo pair its width.
void AddRoom(Signal& signal, float size, size_t channel);

}  // namespace Bake::Sound
