/*
 * Remembers the node's position on creation and writes it back every frame, undoing any move made
 * in between.
 */
#include "framework/core/components/lock_position.h"

#include "platform/scene/type.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(LockPosition, Component);

void LockPosition::OnCreate() {
    position = node().position();
}
void LockPosition::OnFrame() {
    node().setPosition(position);
}

}  // namespace Tarnwick::Utils
