#pragma once

#include "framework/core/declarations.h"

namespace Platform {
class Body;
class Body2D;
}  // namespace Platform

namespace Vesk::MiniGames::Radar {

/// Remembers where a movable piece lay, and puts it back there at rest.
class RigidSaver : public Component {
public:
    static void Describe(Type<RigidSaver>& type);

    /// Setting one of these says which kind of body the piece has. With neither, only its pose is kept.
    Ref<Body2D> rigid2d;
    Ref<Body> rigid3d;

    void Save();
    void Load();

private:
    Vec3 position;
    Quat rotation;
    bool kinematic = false;
};

}  // namespace Vesk::MiniGames::Radar
