#pragma once

#include "framework/core/declarations.h"

namespace Tarnwick::PnC::Inventory {

/// The sparkle that greets a new item in the bag.
class InventoryAnimationItem : public Component {
public:
    static void Describe(Type<InventoryAnimationItem>& type);

    Ref<ParticleEmitter> particles;

    void Animate(Vec3 position);
};

}  // namespace Tarnwick::PnC::Inventory
