/*
 * Draws a valve's button from two separate flags, open and highlighted, and passes clicks on with
 * the button's number. A click changes neither flag itself: the tuba game toggles the valve and
 * answers through SetValue.
 */
#include "game/minigames/arcade/tuba/tuba_button.h"

#include "platform/render/sprite.h"
#include "platform/scene/type.h"
#include "platform/ui/image.h"

namespace Vesk::MiniGames::Tuba {

PLATFORM_TYPE(TubaButton, Component);

void TubaButton::Describe(Type<TubaButton>& type) {
    type.Field("value", &TubaButton::value)
        .Field("image", &TubaButton::image)
        .Field("normalSprites", &TubaButton::normalSprites)
        .Field("selectedSprites", &TubaButton::selectedSprites)
        .Field("onClick", &TubaButton::onClick)
        .Operation("OnClick", &TubaButton::OnClick);
}

void TubaButton::OnClick() {
    Log::Info("CLick {}", value);
    onClick(value);
}

void TubaButton::SetValue(bool on) {
    isOn = on;
    UpdateSelection();
}

void TubaButton::Select(bool highlighted) {
    selected = highlighted;
    UpdateSelection();
}

void TubaButton::UpdateSelection() {
    // Both setters end here, so a change of one flag keeps the other: highlighted and open shows
    // selectedSprites[1].
    image->sprite = (selected ? selectedSprites : normalSprites)[isOn ? 1 : 0];
}

}  // namespace Vesk::MiniGames::Tuba
