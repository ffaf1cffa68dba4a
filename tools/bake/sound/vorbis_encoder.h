#pragma once

#include <string>
#include <vector>

#include "tools/bake/sound/signal.h"

namespace Bake::Sound {

/// The bytes of an Ogg Vorbis file that holds exactly these samples. The channels are equally long.
std::string EncodeVorbis(const std::vector<Signal>& channels);

}  // namespace Bake::Sound
