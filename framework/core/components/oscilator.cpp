/*
 * Computes the node's position afresh each frame from the place of its creation, a sine of the
 * game time and an optional hop, so errors do not add up and moves made by others are overwritten.
 * Impulse only notes the start of a hop; OnFrame plays it.
 */
#include "framework/core/components/oscilator.h"

#include <cmath>

#include "platform/scene/type.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(Oscilator, Component);

void Oscilator::Describe(Type<Oscilator>& type) {
    type.Field("speed", &Oscilator::speed)
        .Field("amplitude", &Oscilator::amplitude)
        .Field("axisX", &Oscilator::axisX)
        .Field("axisY", &Oscilator::axisY)
        .Field("offset", &Oscilator::offset)
        .Field("multiplier", &Oscilator::multiplier)
        .Field("impulseCurve", &Oscilator::impulseCurve)
        .Field("impulseDuration", &Oscilator::impulseDuration)
        .Field("impulseMultiplier", &Oscilator::impulseMultiplier)
        .Operation("Impulse", &Oscilator::Impulse);
}

void Oscilator::OnCreate() {
    initialPosition = node().position();
}

void Oscilator::OnFrame() {
    const float sway = multiplier * amplitude * static_cast<float>(std::sin(Time::now() * speed + offset));
    const float hop = AdvanceImpulse();
    node().setPosition(initialPosition + Vec3(axisX ? sway : 0, (axisY ? sway : 0) + hop, 0));
}

void Oscilator::Impulse() {
    if (triggerImpulse) return;
    triggerImpulse = true;
    startImpulse = Time::Moment::Now();
}

float Oscilator::AdvanceImpulse() {
    // Never stands for no hop and compares as later than any present moment, so the hop adds
    // nothing.
    if (startImpulse >= Time::Moment::Now()) return 0;
    // With a duration of 0.6, 0.3 seconds after the start give 0.5.
    const auto progress = static_cast<float>(Time::SecondsSince(startImpulse) / impulseDuration);
    // Clearing both lets Impulse work again. This last frame still shows the curve's end; the next
    // adds 0.
    if (progress >= 1) {
        triggerImpulse = false;
        startImpulse = Time::Moment::Never();
    }
    return impulseCurve.Evaluate(progress) * impulseMultiplier;
}

}  // namespace Tarnwick::Utils
