#pragma once

#include "framework/core/declarations.h"
#include "framework/input/gamepad/go_select.h"
#include "platform/math/color.h"

namespace Vesk::MiniGames::Jellyfish {

class Jellyfish;

/// The pad's marker, in another colour on a jellyfish that cannot be lifted.
class JellyfishGoSelect : public Tarnwick::Controls::GOSelect {
public:
    static void Describe(Type<JellyfishGoSelect>& type);

    Ref<SpriteRenderer> selectorSprite;
    Color normalColor;
    Color lockedColor;

    /// Null hides it.
    void SetGoal(Jellyfish* jellyfish);
};

}  // namespace Vesk::MiniGames::Jellyfish
