/*
 * Emits particles at a position that the caller gives.
 */
#include "framework/pnc/inventory/inventory_animation_item.h"

#include "platform/particles/particle_emitter.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Inventory {

PLATFORM_TYPE(InventoryAnimationItem, Component);

void InventoryAnimationItem::Describe(Type<InventoryAnimationItem>& type) {
    type.Field("particles", &InventoryAnimationItem::particles).ShortForm("particles");
}

void InventoryAnimationItem::Animate(Vec3 position) {
    // Only the position is given; the other emission settings keep their defaults.
    particles->Emit({.position = position});
}

}  // namespace Tarnwick::PnC::Inventory
