#pragma once

// For the solver's source files only.

#include <box2d/b2_math.h>

#include "platform/math/vector.h"

namespace Platform {

/// The solver is tuned for metres. At this scale it tolerates a tenth of a unit and 1600 units a second, and a power of
/// two converts without rounding.
inline constexpr float kUnitsPerMetre = 16;
inline constexpr float kSquareUnitsPerMetre = kUnitsPerMetre * kUnitsPerMetre;

inline b2Vec2 ToMetres(Vec2 units) {
    return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre};
}

inline Vec2 ToUnits(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * kUnitsPerMetre;
}

}  // namespace Platform
