/*
 * Stores a piece's pose and kinematic setting in Save and restores them in Load, which needs an
 * earlier Save.
 */
#include "game/minigames/arcade/radar/rigid_saver.h"

#include "platform/physics/body.h"
#include "platform/physics/body_2d.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Radar {

PLATFORM_TYPE(RigidSaver, Component);

void RigidSaver::Describe(Type<RigidSaver>& type) {
    type.Field("rigid2d", &RigidSaver::rigid2d)
        .Field("rigid3d", &RigidSaver::rigid3d)
        .Operation("Save", &RigidSaver::Save)
        .Operation("Load", &RigidSaver::Load);
}

void RigidSaver::Save() {
    // A set reference only marks the kind; it is replaced by the body on this very node.
    if (rigid2d) rigid2d = node().Get<Body2D>();
    if (rigid3d) rigid3d = node().Get<Body>();
    if (rigid2d) kinematic = rigid2d->kinematic;
    // With both kinds set, the 3D body's setting is the one kept, and Load gives it to both.
    if (rigid3d) kinematic = rigid3d->kinematic;
    position = node().position();
    rotation = node().rotation();
}

void RigidSaver::Load() {
    const auto halt = [this](auto& body) {
        // Without this the piece would carry its old motion on from the restored place.
        body.setVelocity({});
        body.setAngularVelocity({});
        body.kinematic = kinematic;
    };
    if (rigid2d) halt(*rigid2d);
    if (rigid3d) halt(*rigid3d);
    node().setPosition(position);
    node().setRotation(rotation);
}

}  // namespace Vesk::MiniGames::Radar
