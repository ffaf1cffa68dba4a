/*
 * Registers two components by type, so that scenes naming them can still load, and gives neither
 * any behaviour.
 */
#include "framework/core/settings/inert_settings.h"

#include "platform/scene/type.h"
#include "platform/ui/label.h"

namespace Tarnwick::Settings {

PLATFORM_TYPE(Payloader, Component);
PLATFORM_TYPE(SetResolution, Component);

void SetResolution::Describe(Type<SetResolution>& type) {
    // `resolutions` is not described, so it starts empty whatever the scene holds.
    type.Field("text", &SetResolution::text)
        .Field("screenCurrentResolutionWidth", &SetResolution::screenCurrentResolutionWidth)
        .Field("screenCurrentResolutionHeight", &SetResolution::screenCurrentResolutionHeight);
}

}  // namespace Tarnwick::Settings
