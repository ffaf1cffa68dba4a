/*
 * Moves its node by speed times the frame's duration, then checks where it has come to.
 */
#include "framework/core/components/mover.h"

#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(Mover, Component);

void Mover::Describe(Type<Mover>& type) {
    type.Field("speed", &Mover::speed).Field("bounds", &Mover::bounds).Field("spawnPoint", &Mover::spawnPoint);
}

void Mover::OnFrame() {
    node().setLocalPosition(node().localPosition() + speed * Time::delta());
    // Without bounds it drifts on for good; with bounds, spawnPoint must be set too.
    if (bounds && !bounds->bounds().Contains(node().position())) node().setPosition(spawnPoint->position());
}

}  // namespace Tarnwick::Utils
