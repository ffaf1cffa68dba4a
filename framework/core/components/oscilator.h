#pragma once

#include "framework/core/prelude.h"
#include "platform/math/curve.h"

namespace Tarnwick::Utils {

/// Sways its node about the place where it was created, and can give it a hop on top of that.
class Oscilator : public Component {
public:
    static void Describe(Type<Oscilator>& type);

    float speed = 0;  // radians a second
    float amplitude = 0;
    bool axisX = false;
    bool axisY = false;
    float offset = 0;  // radians
    float multiplier = 1;
    /// The hop's height over its time, from 0 to 1.
    Curve impulseCurve;
    float impulseDuration = 0.6f;  // seconds on the wall clock
    float impulseMultiplier = 1;

    bool triggerImpulse = false;
    Vec3 initialPosition{0};

    /// Does nothing during a hop.
    void Impulse();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    float AdvanceImpulse();

    Time::Moment startImpulse = Time::Moment::Never();
};

}  // namespace Tarnwick::Utils
