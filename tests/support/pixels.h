#pragma once

#include <cstdlib>
#include <ostream>

#include <gmock/gmock.h>

#include "platform/render/bitmap.h"

namespace Platform {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << '(' << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ')';
}

/// Matches a pixel of about this colour, allowing for filtering and rounding.
MATCHER_P3(LooksLike, red, green, blue, "") {
    constexpr int kTolerance = 8;
    return std::max({std::abs(arg.r - red), std::abs(arg.g - green), std::abs(arg.b - blue)}) <= kTolerance;
}

}  // namespace Platform
