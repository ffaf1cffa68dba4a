#pragma once

#include <string>
#include <vector>

namespace Tarnwick {

/// What would go wrong in playing the level that has just been loaded, a line each. Call it before the first frame,
/// while every node is still as it was written.
std::vector<std::string> FindLevelProblems();

}  // namespace Tarnwick
