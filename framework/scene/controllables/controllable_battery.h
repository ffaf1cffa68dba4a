#pragma once

#include "framework/scene/controllables/controllable_pointer.h"
#include "platform/math/curve.h"

namespace Tarnwick::PnC::GameEvents {
class GameEvent;
}

namespace Tarnwick::PnC::Controllables {

/// A pointer whose picture flips between a right and a wrong pose. A story flag holds the side.
class ControllableBattery : public ControllablePointer {
public:
    static void Describe(Type<ControllableBattery>& type);

    Ref<Node> rightTransform;
    Ref<Node> wrongTransform;
    Curve animationCurve = Curve::EaseInOut();
    Ref<GameEvents::GameEvent> batteryGameEvent;

    bool CanBePress = true;  ///< false during a flip

    /// True in the right pose.
    bool currentSide() const;
    void Flip();

private:
    Routine FlipDo(Ref<Node> from, Ref<Node> to);

    int flipSerial = 0;
};

}  // namespace Tarnwick::PnC::Controllables
