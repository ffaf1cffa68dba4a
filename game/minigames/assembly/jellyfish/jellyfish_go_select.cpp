/*
 * Colours the pad's marker by whether the chosen jellyfish can be lifted, then leaves placing it
 * to GOSelect.
 */
#include "game/minigames/assembly/jellyfish/jellyfish_go_select.h"

#include "game/minigames/assembly/jellyfish/jellyfish.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Jellyfish {

PLATFORM_TYPE(JellyfishGoSelect, Tarnwick::Controls::GOSelect);

void JellyfishGoSelect::Describe(Type<JellyfishGoSelect>& type) {
    type.Field("selectorSprite", &JellyfishGoSelect::selectorSprite)
        .Field("normalColor", &JellyfishGoSelect::normalColor)
        .Field("lockedColor", &JellyfishGoSelect::lockedColor);
}

void JellyfishGoSelect::SetGoal(Jellyfish* jellyfish) {
    // Null takes lockedColor as well; the base then receives a null node.
    selectorSprite->color = jellyfish && !jellyfish->locked ? normalColor : lockedColor;
    GOSelect::SetGoal(jellyfish ? &jellyfish->node() : nullptr);
}

}  // namespace Vesk::MiniGames::Jellyfish
