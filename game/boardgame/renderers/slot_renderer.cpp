/*
 * Switches the glow sprites of a square on and off, and tests a ray against its collider.
 */
#include "game/boardgame/renderers/slot_renderer.h"

#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(SlotRenderer, Component);

void SlotRenderer::Describe(Type<SlotRenderer>& type) {
    type.Field("hitCollider", &SlotRenderer::hitCollider)
        .Field("glowSprite", &SlotRenderer::glowSprite)
        .Field("glows", &SlotRenderer::glows);
}

void SlotRenderer::Glow(bool on, GlowType type) {
    const auto index = static_cast<std::size_t>(type);
    // With two entries in `glows`, types numbered 2 and up share `glowSprite`. A null entry within
    // the list lights nothing and does not fall back to it.
    if (SpriteRenderer* glow = index < glows.size() ? glows[index] : glowSprite) glow->setEnabled(on);
}

void SlotRenderer::ClearGlow() {
    if (glowSprite) glowSprite->setEnabled(false);
    for (const auto& glow : glows) {
        if (glow) glow->setEnabled(false);
    }
}

bool SlotRenderer::CollidesWithRay(const Ray& ray) const {
    constexpr float kReach = 10000;
    // Without a collider the square is never hit.
    return hitCollider && hitCollider->Raycast(ray, kReach);
}

}  // namespace Vesk::MiniGames::GraphGame
