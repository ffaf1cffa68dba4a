/*
 * Converts a navigation agent's active flag and position to a JSON map and applies such a map to
 * an agent.
 */
#include "framework/scene/navigation/nav_mesh_extentions.h"

#include "platform/navigation/nav_agent.h"

namespace Tarnwick::Navigation::NavMeshExtentions {

Json ToDict(const NavAgent& agent) {
    const Vec3 place = agent.node().position();
    return Json::Map({{"active", agent.node().active()}, {"x", place.x}, {"y", place.y}, {"z", place.z}});
}

void FromDict(NavAgent& agent, const Json& dict) {
    agent.node().SetActive(dict.At("active").AsBool());
    // Tested after the flag is applied, so an inactive agent is not warped and z is not read.
    if (agent.node().active()) agent.Warp({Vec2(agent.node().position()), dict.At("z").AsFloat()});
}

std::string GetKey(const NavAgent& agent) {
    return agent.name();
}

}  // namespace Tarnwick::Navigation::NavMeshExtentions
