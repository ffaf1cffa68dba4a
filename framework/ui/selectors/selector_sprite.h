#pragma once

#include "framework/ui/selectors/selector.h"

namespace Tarnwick::UI {

/// Looks selected through the sprite effects of the image or sprite on its node; never in pointer play.
class SelectorSprite : public Selector {
public:
    static void Describe(Type<SelectorSprite>& type);

    bool useGlow = false;
    bool useOutline = false;
    bool useOnlyOutline = false;
    bool useContrastBrightness = false;
    bool useNegative = false;
    float glowOnValue = 0;
    float outlineValue = 0;
    float contrastOnValue = 0;
    float brightnessOnValue = 0;

    using Selector::Select;
    void Select() override;
    void Deselect() override;

private:
    /// Null when the node has neither image nor sprite.
    Material* mat() const;
    void ApplyLook(bool on);
};

}  // namespace Tarnwick::UI
