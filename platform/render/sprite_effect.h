#pragma once

#include "platform/math/color.h"

namespace Platform {

class Material;

/// What a material asks of the shader, as plain numbers. The default asks for nothing, and is drawn quickest.
struct SpriteEffect {
    static SpriteEffect Of(const Material& material);

    float opening = 0;  ///< of a cover
    float whiteness = 0;
    float glow = 0;
    float contrast = 1;
    float brightness = 0;
    bool negative = false;
    bool hidePicture = false;
    Color outline = kClear;
    float outlineWidth = 0;  ///< in units

    bool operator==(const SpriteEffect&) const = default;
};

}  // namespace Platform
