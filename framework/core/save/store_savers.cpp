/*
 * Registers the three store components with the platform; they have no behaviour here.
 */
#include "framework/core/save/store_savers.h"

#include "platform/scene/type.h"

namespace Tarnwick::Save {

PLATFORM_TYPE(PhoneCloudSaver, Component);
PLATFORM_TYPE(SteamCloudSaver, Component);
PLATFORM_TYPE(SwitchSave, Component);

}  // namespace Tarnwick::Save
