/*
 * Enters each collider in the roster while it is enabled, which is where `Physics::Raycast` looks
 * for them, and supplies the box that shapes without a size fit.
 */
#include "platform/physics/collider_base.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/roster.h"
#include "platform/scene/type.h"

namespace Platform {

void ColliderBase::Describe(Type<ColliderBase>& type) {
    type.Field("isTrigger", &ColliderBase::isTrigger)
        .Field("pickOnly", &ColliderBase::pickOnly)
        .Field("friction", &ColliderBase::friction)
        .Field("bounce", &ColliderBase::bounce);
}
PLATFORM_TYPE(ColliderBase, Component);

void ColliderBase::OnEnable() {
    Roster<ColliderBase>::Join(*this);
}

void ColliderBase::OnDisable() {
    Roster<ColliderBase>::Leave(*this);
}

Bounds ColliderBase::pictureBox() const {
    const auto* picture = node().Get<SpriteRenderer>();
    if (!picture) return {{}, Vec3(1)};
    const Rect area = picture->localRect();
    // The sprite may lie off the node's origin, so its centre is passed on too. `BoxCollider`
    // replaces the depth of 1 by its own.
    return {{area.center(), 0}, {area.size(), 1}};
}

}  // namespace Platform
