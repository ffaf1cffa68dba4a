#pragma once

#include "framework/core/declarations.h"
#include "platform/math/curve.h"

namespace Platform {
class CanvasGroup;
class Slider;
}  // namespace Platform

namespace Vesk::MiniGames::SeaFly {

class BirdAngleTrigger;

/// Shows the swing's angle on a slider.
class SeaFlyAngleMeter : public Component {
public:
    static void Describe(Type<SeaFlyAngleMeter>& type);

    Ref<Slider> slider;
    Ref<BirdAngleTrigger> birdAngle;
    Curve curve;  ///< From degrees to the slider's value.
    Ref<CanvasGroup> canvasGroup;
    /// The meter shows while this node's own flag is set.
    Ref<Node> activeGO;

protected:
    void OnFrame() override;
};

}  // namespace Vesk::MiniGames::SeaFly
