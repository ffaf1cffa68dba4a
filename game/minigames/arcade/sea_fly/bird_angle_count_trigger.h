#pragma once

#include "framework/core/declarations.h"

namespace Platform {
class HingeJoint;
class Slider;
}  // namespace Platform

namespace Vesk::MiniGames::SeaFly {

class SeaFlySwingBar;

/// Counts the pumping: holding the bar at one end fills the pump for a while, and then only the other end does. The
/// fuller the pump, the slacker the hinge. Full, it runs its interaction in every frame, which should disable it.
class BirdAngleCountTrigger : public Component {
public:
    static constexpr float maxValue = 10;

    static void Describe(Type<BirdAngleCountTrigger>& type);

    Ref<Label> text;  ///< May be absent.
    Ref<Slider> slider;
    Ref<Tarnwick::PnC::Interactions::Interaction> interaction;
    Ref<SeaFlySwingBar> swingWar;
    Ref<HingeJoint> hingeJoint;
    float factor = 0.5f;      ///< The gain in a second of pushing.
    float maxMulti = 4;       ///< The seconds of a half-swing that count.
    float coolDownf = 0.05f;  ///< The drain in a second.
    int countToInteractionTouch = 5;
    int countToInteractionGamepad = 10;

    float value = 0;
    float multi = 4;    ///< The seconds left in this half-swing.
    int direction = 0;  ///< 1 after a push down, -1 after one up.
    int count = 0;      ///< Only the label shows it, and nothing counts it up.

    int countToInteraction() const;

protected:
    void OnFrame() override;

private:
    void Pump(float bar);
};

}  // namespace Vesk::MiniGames::SeaFly
