#pragma once

#include "framework/core/declarations.h"

namespace Vesk::MiniGames::Seabook {

/// The firefly whose light shows what is hidden on the sea book's pages. It glides towards a target.
class BlackLightMover : public Component {
public:
    static void Describe(Type<BlackLightMover>& type);

    Ref<Node> initialPosition;
    Ref<Node> offscreenPosition;
    Ref<Node> blackLightPivot;
    float springiness = 0;
    /// Switched on and off with the light.
    Ref<Camera> seadflyCamera;
    Ref<Tarnwick::ClipRefs::ClipRef> firefly;
    /// The part of the world in which `MoveBy` keeps the light.
    Vec2 bottomLeft{89, -984};
    Vec2 topRight{963, -440};

    bool shouldMove = false;
    Vec3 targetDestination;

    /// The light keeps its depth.
    void MoveTo(Vec3 target);
    void MoveBy(float dx, float dy);
    void GoToBasePostion();
    void GoToOffscreenPostion();
    void TurnOn();
    void TurnOff();
    void ActivateFirefly();

protected:
    void OnFrame() override;
};

}  // namespace Vesk::MiniGames::Seabook
