/*
 * Turns a material's keywords and numbers into plain values for the shader; a setting whose
 * keyword is off keeps its default.
 */
#include "platform/render/sprite_effect.h"

#include "platform/render/material.h"

namespace Platform {
namespace {

constexpr Color kStarlight{1, 0.88f, 0.54f, 1};
constexpr float kUsualOutlineWidth = 6;

}  // namespace

SpriteEffect SpriteEffect::Of(const Material& material) {
    // `_Value` feeds one of two fields, `opening` for a cover and otherwise `whiteness`, held to 0
    // to 1.
    SpriteEffect effect;
    (material.shading == Shading::Cover ? effect.opening : effect.whiteness) = Clamp01(material.GetFloat("_Value"));
    effect.negative = material.HasKeyword("NEGATIVE_ON");
    effect.hidePicture = material.HasKeyword("ONLYOUTLINE_ON");
    if (material.HasKeyword("GLOW_ON")) effect.glow = material.GetFloat("_Glow");
    if (material.HasKeyword("CONTRAST_ON")) {
        effect.contrast = material.GetFloat("_Contrast", 1);
        effect.brightness = material.GetFloat("_Brightness");
    }
    // An outline with no alpha is skipped, so the effect can still equal the default one.
    if (const float alpha = material.GetFloat("_OutlineAlpha", 1); alpha > 0 && material.HasKeyword("OUTBASE_ON")) {
        const float glow = material.GetFloat("_OutlineGlow", 1);
        // Glow scales the colour but not its alpha: glow 2 and alpha 0.5 turn (1, 0.5, 0, 1) into
        // (2, 1, 0, 0.5).
        effect.outline = material.GetColor("_OutlineColor", kStarlight) * Color{glow, glow, glow, alpha};
        effect.outlineWidth = material.GetFloat("_OutlineWidth", kUsualOutlineWidth);
    }
    return effect;
}

}  // namespace Platform
