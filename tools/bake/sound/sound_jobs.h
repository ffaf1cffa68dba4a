#pragma once

#include <vector>

#include "tools/bake/job.h"

namespace Bake {

/// The jobs of one sound bank: a file for each recipe of each of its events.
std::vector<Job> PlanSounds(const Source& bank);

}  // namespace Bake
