#pragma once

#include "game/boardgame/forward.h"

namespace Vesk::MiniGames::GraphGame {

/// The highlights of one square, and what the pointer hits there.
class SlotRenderer : public Component {
public:
    PLATFORM_MEMBER_ENUM(GlowType, Selection, Alert, OptionForSelection, Win);

    static void Describe(Type<SlotRenderer>& type);

    Ref<Collider> hitCollider;
    /// For the types that `glows` does not reach.
    Ref<SpriteRenderer> glowSprite;
    std::vector<Ref<SpriteRenderer>> glows;

    void Glow(bool on, GlowType type);
    void ClearGlow();
    bool CollidesWithRay(const Ray& ray) const;
};

using GlowType = SlotRenderer::GlowType;

}  // namespace Vesk::MiniGames::GraphGame
