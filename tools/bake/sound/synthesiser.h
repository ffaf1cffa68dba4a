#pragma once

#include <vector>

#include "tools/bake/sound/score.h"

namespace Bake::Sound {

/// Plays a recipe into one channel, or two if any layer is panned. Every result has the same loudness, times the
/// recipe's level, and never clips. A loop lasts as long as its longest layer, which the shorter ones repeat to fill,
/// and what rings on past its end is heard under its beginning.
std::vector<Signal> Synthesise(const Score& score, bool loop);

}  // namespace Bake::Sound
