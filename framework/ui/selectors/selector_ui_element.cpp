/*
 * Shows selection by fading a label's colour, after the base has stored the flag. The first look,
 * set by `Init`, is a fade too, so a new label glides from its own colour to the starting one.
 */
#include "framework/ui/selectors/selector_ui_element.h"

#include "platform/scene/type.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"

namespace Tarnwick::HUD {

PLATFORM_TYPE(SelectorUIElement, UI::Selector);

void SelectorUIElement::Describe(Type<SelectorUIElement>& type) {
    type.Field("text", &SelectorUIElement::text)
        .Field("textOnColor", &SelectorUIElement::textOnColor)
        .Field("textOffColor", &SelectorUIElement::textOffColor)
        .Field("duration", &SelectorUIElement::duration);
}

void SelectorUIElement::Select() {
    Selector::Select();
    FadeText(textOnColor);
}

void SelectorUIElement::Deselect() {
    Selector::Deselect();
    FadeText(textOffColor);
}

void SelectorUIElement::FadeText(Color goal) {
    if (text) Tween::Field(*text, &Label::color, goal, duration).Unscaled();
}

}  // namespace Tarnwick::HUD
