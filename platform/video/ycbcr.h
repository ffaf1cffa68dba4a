#pragma once

#include <algorithm>

#include "platform/render/bitmap.h"

namespace Platform {

/// A colour as video stores it. The factors are those of ITU-R BT.601, in 256ths.
struct YCbCr {
    int y = 0;
    int cb = 0;
    int cr = 0;

    static constexpr YCbCr From(Pixel p) {
        return {16 + ((66 * p.r + 129 * p.g + 25 * p.b + 128) >> 8),
                128 + ((-38 * p.r - 74 * p.g + 112 * p.b + 128) >> 8),
                128 + ((112 * p.r - 94 * p.g - 18 * p.b + 128) >> 8)};
    }

    constexpr Pixel ToPixel() const {
        const int light = 298 * (y - 16) + 128;
        const int blue = cb - 128;
        const int red = cr - 128;
        const auto byte = [](int value) { return static_cast<std::uint8_t>(std::clamp(value >> 8, 0, 255)); };
        return {byte(light + 409 * red), byte(light - 100 * blue - 208 * red), byte(light + 516 * blue), 255};
    }
};

}  // namespace Platform
