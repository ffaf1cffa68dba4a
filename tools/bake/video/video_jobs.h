#pragma once

#include <vector>

#include "tools/bake/job.h"

namespace Bake {

/// The job of one storyboard. It reads baked sprites, so it is planned after they are made.
std::vector<Job> PlanVideo(const Source& recipe);

}  // namespace Bake
