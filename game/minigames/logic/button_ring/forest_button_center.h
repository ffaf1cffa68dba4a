#pragma once

#include "framework/presentation/effects/button_raycast.h"

namespace Vesk::MiniGames::ForestButton {

/// The button in the middle of the ring: it starts the puzzle over, and lights up when it is solved.
class ForestButtonCenter : public Tarnwick::Buttons::ButtonRaycast {
public:
    static void Describe(Type<ForestButtonCenter>& type);

    Asset<Sprite> spriteOn;
    Asset<Sprite> spriteOff;
    Ref<SpriteRenderer> spriteRenderer;
    Event<> onPress;  ///< for the scene to answer the player with a sound

    void SetValue(bool on);
};

}  // namespace Vesk::MiniGames::ForestButton
