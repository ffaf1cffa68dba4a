#pragma once

#include "framework/scene/controllables/controllable.h"
#include "platform/physics/body.h"

namespace Tarnwick::PnC::Controllables {

/// A physics body that the stick and commands push about.
class ControllableRigidbody : public Controllable {
public:
    static void Describe(Type<ControllableRigidbody>& type);

    Ref<Body> rigid;
    Vec3 burstForce{0};  ///< the velocity that `Click` gives
    ForceMode forceMode{};
    float moveForce = 0;  ///< at full stick
    float autoWalkForce = 1600;

    Vec3 lastMove{0};

    Vec3 position() const override;
    void RunCommand(const ControllableCommand& command) override;
    void Move(float x, float y) override;
    virtual void Click();

    /// Where it flies, so that a restore finds it there and not where the last cut-scene put it before it flew off.
    Json ToDict() const override;
    /// A record with no place leaves it where it is.
    void FromDict(const Json& dict) override;
};

}  // namespace Tarnwick::PnC::Controllables
