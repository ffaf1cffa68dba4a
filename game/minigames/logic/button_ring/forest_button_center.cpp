/*
 * Shows the centre button lit or plain by swapping its sprite; it keeps no flag of the value, so
 * the game has to set it again at every reset and at the win.
 */
#include "game/minigames/logic/button_ring/forest_button_center.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::ForestButton {

PLATFORM_TYPE(ForestButtonCenter, Tarnwick::Buttons::ButtonRaycast);

void ForestButtonCenter::Describe(Type<ForestButtonCenter>& type) {
    type.Field("spriteOn", &ForestButtonCenter::spriteOn)
        .Field("spriteOff", &ForestButtonCenter::spriteOff)
        .Field("spriteRenderer", &ForestButtonCenter::spriteRenderer)
        .Field("onPress", &ForestButtonCenter::onPress);
}

void ForestButtonCenter::SetValue(bool on) {
    spriteRenderer->sprite = on ? spriteOn : spriteOff;
}

}  // namespace Vesk::MiniGames::ForestButton
