/*
 * Gives its node a dashed name and moves it to the origin on the first frame.
 */
#include "framework/core/components/separator.h"

#include "platform/scene/type.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(Separator, Component);

void Separator::OnFirstFrame() {
    node().setName("----------------------");
    node().setPosition(Vec3(0));
}

}  // namespace Tarnwick::Utils
