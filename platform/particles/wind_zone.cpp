/*
 * Registers the WindZone component and exposes its pulseMagnitude as a named field.
 */
#include "platform/particles/wind_zone.h"

#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(WindZone, Component);

void WindZone::Describe(Type<WindZone>& type) {
    type.Field("pulseMagnitude", &WindZone::pulseMagnitude);
}

}  // namespace Platform
