/*
 * Registers the two components that tag buttons and panels with a page; the cheat screen compares
 * their `type` to choose what to highlight or show.
 */
#include "framework/ui/cheats/container_type.h"

#include "platform/scene/type.h"

namespace Tarnwick::CheatScreen {

PLATFORM_TYPE(ButtonType, Component);
PLATFORM_TYPE(ContainerTransform, Component);

void ButtonType::Describe(Type<ButtonType>& type) {
    type.Field("type", &ButtonType::type).ShortForm("type");
}

void ContainerTransform::Describe(Type<ContainerTransform>& type) {
    type.Field("type", &ContainerTransform::type).ShortForm("type");
}

}  // namespace Tarnwick::CheatScreen
