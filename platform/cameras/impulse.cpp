/*
 * Turns raised jolts into a camera offset. `Raise` stores a copy of the definition with its place,
 * velocity and start in a list held by the engine, and `ImpulseOffsetAt` works out each matching
 * jolt afresh from its age, so no state is stepped between frames. Jolts that are over stay in the
 * list until the next `Raise` clears them out.
 */
#include "platform/cameras/impulse.h"

#include "platform/scene/type.h"
#include "platform/time/time.h"

namespace Platform {

PLATFORM_TYPE(ImpulseSource, Component);

namespace {

using Shape = ImpulseDefinition::Shape;
using Spread = ImpulseDefinition::Spread;

/// An impulse that has been raised.
struct Jolt {
    ImpulseDefinition definition;
    Vec3 position;
    Vec3 velocity;
    double start = 0;

    float DelayAt(float distance) const {
        // Without a positive speed the jolt is felt at once, which also keeps the division valid.
        // At a speed of 343, a listener 686 away feels it 2 seconds late.
        const bool travels = definition.spread == Spread::Propagating && definition.propagationSpeed > 0;
        return travels ? distance / definition.propagationSpeed : 0;
    }

    float StrengthAt(float distance) const {
        constexpr float kSteepestFade = 4;
        if (definition.spread == Spread::Uniform) return 1;
        const float left = 1 - InverseLerp(0, definition.dissipationDistance, distance);
        // The rate picks an exponent from 1 to 4. Halfway to `dissipationDistance`, rate 0 leaves
        // 0.5, the default 0.25 leaves about 0.3, and rate 1 leaves 0.06.
        return std::pow(left, Lerp(1, kSteepestFade, definition.dissipationRate));
    }

    float SignalAt(float progress) const {
        constexpr float kRumbleSwings = 9;
        if (definition.shape == Shape::Custom) return definition.customShape.Evaluate(progress);
        const float swings = definition.shape == Shape::Rumble ? kRumbleSwings : 2;
        // The sine makes the signal start and end at zero, and the second factor weakens later
        // swings: a bump peaks near 0.94 a quarter of the way in and near -0.44 at three quarters.
        return std::sin(progress * swings * kPi) * (1 - progress * progress);
    }

    Vec3 OffsetAt(Vec3 listener) const {
        // Depth is left out, so a camera standing far back in z feels no weaker or later jolt.
        const float distance = glm::distance(Vec2(listener), Vec2(position));
        const float age = static_cast<float>(Time::now() - start) - DelayAt(distance);
        // A negative age means that the jolt has not arrived yet. A duration of 0 also returns
        // here, before the division below.
        if (age < 0 || age >= definition.duration) return Vec3(0);
        return velocity * SignalAt(age / definition.duration) * StrengthAt(distance);
    }

    // Waits until the jolt has also passed at its farthest reach: 0.2 seconds long, at speed 343
    // over 100 units, it ends after about 0.49.
    bool over() const { return Time::now() > start + definition.duration + DelayAt(definition.dissipationDistance); }
};

struct Jolts {
    std::vector<Jolt> running;
};

}  // namespace

void ImpulseDefinition::Describe(Type<ImpulseDefinition>& type) {
    type.Field("channel", &ImpulseDefinition::channel)
        .Field("shape", &ImpulseDefinition::shape)
        .Field("customShape", &ImpulseDefinition::customShape)
        .Field("duration", &ImpulseDefinition::duration)
        .Field("spread", &ImpulseDefinition::spread)
        .Field("dissipationDistance", &ImpulseDefinition::dissipationDistance)
        .Field("dissipationRate", &ImpulseDefinition::dissipationRate)
        .Field("propagationSpeed", &ImpulseDefinition::propagationSpeed);
}

void ImpulseDefinition::Raise(Vec3 position, Vec3 velocity) const {
    auto& running = Engine::Get<Jolts>().running;
    std::erase_if(running, std::mem_fn(&Jolt::over));
    running.push_back({*this, position, velocity, Time::now()});
}

Vec3 ImpulseOffsetAt(Vec3 position, int channels) {
    Vec3 offset(0);
    for (const Jolt& jolt : Engine::Get<Jolts>().running) {
        // One shared bit is enough: channel 3 reaches a listener with mask 2.
        if ((jolt.definition.channel & channels) != 0) offset += jolt.OffsetAt(position);
    }
    return offset;
}

void ImpulseSource::Describe(Type<ImpulseSource>& type) {
    type.Field("impulse", &ImpulseSource::impulse)
        .Field("velocity", &ImpulseSource::velocity)
        .Operation("Shake", &ImpulseSource::Shake);
}

}  // namespace Platform
