#pragma once

#include "game/minigames/arcade/crane/forward.h"
#include "platform/math/curve.h"

namespace Vesk::MiniGames::RopeMagnet {

/// The needle that shows the scale's weight.
class CartScreen : public Component {
public:
    static void Describe(Type<CartScreen>& type);

    Ref<Node> pivotPoint;
    Ref<Scale> scale;
    float minAngel = 71;
    float maxAngel = -69;
    /// From the share of the greatest weight to the share of the dial.
    Curve animationCurve = Curve::Linear();

    float newAngle = 0;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void OnWeightChange(float weight, float maxWeight);
};

}  // namespace Vesk::MiniGames::RopeMagnet
