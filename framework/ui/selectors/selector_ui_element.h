#pragma once

#include "framework/ui/selectors/selector.h"

namespace Tarnwick::HUD {

/// Looks selected by brightening a label, also while the game is paused.
class SelectorUIElement : public UI::Selector {
public:
    static void Describe(Type<SelectorUIElement>& type);

    Ref<Label> text;
    Color textOnColor = kWhite;
    Color textOffColor{0.5f, 0.5f, 0.5f, 1};
    float duration = 0.2f;  // seconds

    using Selector::Select;
    void Select() override;
    void Deselect() override;

private:
    void FadeText(Color goal);
};

}  // namespace Tarnwick::HUD
