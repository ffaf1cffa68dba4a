#pragma once

#include <string>

#include "framework/core/prelude.h"
#include "platform/core/json.h"

namespace Platform {
class NavAgent;
}

/// A record of a bare navigation agent. It is no part of the level's save.
namespace Tarnwick::Navigation::NavMeshExtentions {

Json ToDict(const NavAgent& agent);
/// Restores whether the agent is active, and of its place only the depth.
void FromDict(NavAgent& agent, const Json& dict);
std::string GetKey(const NavAgent& agent);

}  // namespace Tarnwick::Navigation::NavMeshExtentions
