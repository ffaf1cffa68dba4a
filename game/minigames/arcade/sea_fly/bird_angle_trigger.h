#pragma once

#include "framework/core/declarations.h"

namespace Vesk::MiniGames::SeaFly {

/// Runs its interaction in every frame in which the swing is high enough, so that interaction should disable it.
class BirdAngleTrigger : public Component {
public:
    static void Describe(Type<BirdAngleTrigger>& type);

    Ref<Node> trans;            ///< The swinging node.
    float angleThreshold = 14;  // degrees, to either side
    Ref<Tarnwick::PnC::Interactions::Interaction> interaction;

    /// From -180 to 180.
    float angle() const { return DeltaAngle(0, trans->eulerAngles().z); }

protected:
    void OnFrame() override;
};

}  // namespace Vesk::MiniGames::SeaFly
