/*
 * Registers the store components and exposes the client's two credentials as fields that a scene
 * can fill in.
 */
#include "framework/core/services/stores/pc_stores.h"

#include "platform/scene/type.h"

namespace Tarnwick::GOG::GalaxyManager {

void GalaxyManager::Describe(Type<GalaxyManager>& type) {
    type.Field("clientID", &GalaxyManager::clientID).Field("clientSecret", &GalaxyManager::clientSecret);
}
PLATFORM_TYPE(GalaxyManager, Component);
PLATFORM_TYPE(Features::StatsAndAchievements, Component);

}  // namespace Tarnwick::GOG::GalaxyManager
