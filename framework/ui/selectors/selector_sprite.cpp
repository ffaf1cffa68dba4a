/*
 * Shows selection through shader keywords and values on the material of the node's image or
 * sprite. `Select` asks for the lit look only in pad or keyboard play, so in other play it gives
 * the same look as `Deselect`. Both go through `ApplyLook`, which looks the material up each time
 * and does nothing when there is none.
 */
#include "framework/ui/selectors/selector_sprite.h"

#include "framework/input/controls_settings.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"
#include "platform/ui/image.h"

namespace Tarnwick::UI {

PLATFORM_TYPE(SelectorSprite, Selector);

void SelectorSprite::Describe(Type<SelectorSprite>& type) {
    type.Field("useGlow", &SelectorSprite::useGlow)
        .Field("useOutline", &SelectorSprite::useOutline)
        .Field("useOnlyOutline", &SelectorSprite::useOnlyOutline)
        .Field("useContrastBrightness", &SelectorSprite::useContrastBrightness)
        .Field("useNegative", &SelectorSprite::useNegative)
        .Field("glowOnValue", &SelectorSprite::glowOnValue)
        .Field("outlineValue", &SelectorSprite::outlineValue)
        .Field("contrastOnValue", &SelectorSprite::contrastOnValue)
        .Field("brightnessOnValue", &SelectorSprite::brightnessOnValue);
}

void SelectorSprite::Select() {
    const bool on = ControlsSettings::isGamePadKeyboard();
    ApplyLook(on);
    setSelected(on);
}

void SelectorSprite::Deselect() {
    ApplyLook(false);
    setSelected(false);
}

// An image wins over a sprite renderer when the node has both. The pointer leads into that
// component, so it must not be kept beyond the component's life.
Material* SelectorSprite::mat() const {
    if (auto* image = node().Get<Image>()) return &image->material;
    auto* sprite = node().Get<SpriteRenderer>();
    return sprite ? &sprite->material : nullptr;
}

void SelectorSprite::ApplyLook(bool on) {
    Material* material = mat();
    if (!material) return;

    // The keywords follow the `use` switches and not `on`; for glow, outline and contrast, the
    // floats below tell the two states apart.
    material->SetKeyword("GLOW_ON", useGlow);
    material->SetKeyword("OUTBASE_ON", useOutline);
    material->SetKeyword("ONLYOUTLINE_ON", useOnlyOutline);
    material->SetKeyword("CONTRAST_ON", useContrastBrightness);
    material->SetKeyword("NEGATIVE_ON", useNegative);

    if (useGlow) material->SetFloat("_Glow", on ? glowOnValue : 0);
    if (useOutline) material->SetFloat("_OutlineAlpha", on ? 1 : 0);
    if (useContrastBrightness) {
        material->SetFloat("_Contrast", on ? contrastOnValue : 1);
        material->SetFloat("_Brightness", on ? brightnessOnValue : 0);
    }
}

}  // namespace Tarnwick::UI
