#pragma once

#include "framework/core/prelude.h"

namespace Platform {
class Collider;
}

namespace Tarnwick::Utils {

/// Drifts at a steady speed, and starts over from its spawn point when it leaves its bounds.
class Mover : public Component {
public:
    static void Describe(Type<Mover>& type);

    Vec3 speed{0};  // units a second
    Ref<Collider> bounds;
    Ref<Node> spawnPoint;

protected:
    void OnFrame() override;
};

}  // namespace Tarnwick::Utils
