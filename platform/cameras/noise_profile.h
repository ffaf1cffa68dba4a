#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace Platform {

template <class T>
class Type;

/// A slow, irregular sway, as of a camera held in the hand.
struct NoiseProfile {
    struct Layer {
        static void Describe(Type<Layer>& type);

        Vec3 amplitude{0};
        float frequency = 1;  ///< sways a second
    };

    static void Describe(Type<NoiseProfile>& type);

    std::vector<Layer> layers;

    /// The offset at that time; never longer on any axis than the amplitudes together.
    Vec3 Sample(double time) const;
};

}  // namespace Platform
