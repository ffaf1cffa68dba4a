#pragma once

#include "platform/math/curve.h"
#include "platform/scene/component.h"

namespace Platform {

/// A jolt that shakes every `CameraBrain` listening on its channel.
struct ImpulseDefinition {
    PLATFORM_MEMBER_ENUM(Shape, Custom, Bump, Rumble);
    /// Felt alike everywhere; weaker with distance; or weaker and later.
    PLATFORM_MEMBER_ENUM(Spread, Uniform, Dissipating, Propagating);

    static void Describe(Type<ImpulseDefinition>& type);

    int channel = 1;  ///< a mask
    Shape shape = Shape::Bump;
    Curve customShape;  ///< over 0..1
    float duration = 0.2f;
    Spread spread = Spread::Uniform;
    float dissipationDistance = 100;  ///< where nothing is left
    float dissipationRate = 0.25f;    ///< 0 fades evenly, 1 mostly near the source
    float propagationSpeed = 343;

    /// `velocity` is the direction and size of the jolt.
    void Raise(Vec3 position, Vec3 velocity) const;
};

/// The sum of all jolts that are felt at this place now.
Vec3 ImpulseOffsetAt(Vec3 position, int channels);

/// Shakes the camera from its node's place.
class ImpulseSource : public Component {
public:
    static void Describe(Type<ImpulseSource>& type);

    ImpulseDefinition impulse;
    Vec3 velocity{0, -12, 0};

    void Shake() { impulse.Raise(node().position(), velocity); }
};

}  // namespace Platform
