#pragma once

#include <vector>

#include "tools/bake/job.h"

namespace Bake {

/// The jobs of one SVG sheet: a sprite file for each of its groups, in order, and last the list of their keys.
std::vector<Job> PlanSprites(const Source& sheet);

}  // namespace Bake
