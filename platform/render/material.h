#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/core/enum.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace Platform {

class Data;
class LoadContext;
class Sprite;

/// How ink meets what is behind it.
///  - `Normal`: over it. `Additive`: as light.
///  - `Cover`: over it, but for a hole that "_Value" opens from the middle: 0 covers all, 1 nothing.
PLATFORM_ENUM(Shading, Normal, Additive, Cover);

/// The look of a renderer beyond its picture. It is a plain value, so every renderer has its own.
///
/// Any material knows "_Alpha" (opacity), "_Value" (fades to white) and the colours "_TintColor" and
/// "_CustomColorMultiplier". Keywords switch on the effects:
///
///     GLOW_ON          "_Glow": added light, 0 for none
///     OUTBASE_ON       a rim of "_OutlineColor", "_OutlineWidth" units wide, by "_OutlineAlpha" and "_OutlineGlow"
///     ONLYOUTLINE_ON   the rim without the picture
///     CONTRAST_ON      "_Contrast" (1 leaves it) and "_Brightness" (0 leaves it)
///     NEGATIVE_ON      inverted colours
class Material {
public:
    /// `Additive`, or `{shading: Cover, texture: loading/night#cover, keywords: [GLOW_ON], _Value: 0, _TintColor:
    /// "#fff"}`.
    void Read(const Data& data, LoadContext& context);

    Shading shading = Shading::Normal;
    /// Takes the place of a sprite renderer's sprite.
    Asset<Sprite> texture;
    /// Slide and multiply the picture within its outline, in picture sizes. It repeats.
    Vec2 textureOffset{0};
    Vec2 textureScale{1};

    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name, Color fallback = kWhite) const;
    void SetColor(std::string_view name, Color value);
    bool HasKeyword(std::string_view keyword) const { return keywords.contains(keyword); }
    void SetKeyword(std::string_view keyword, bool on);

private:
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::set<std::string, std::less<>> keywords;
};

}  // namespace Platform
