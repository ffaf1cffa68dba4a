/*
 * Picks one sprite at random on creation and puts it on the renderer, which is looked up on the
 * same node if none was given.
 */
#include "framework/core/components/sprite_randomizer.h"

#include "platform/math/random.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(SpriteRandomizer, Component);

void SpriteRandomizer::Describe(Type<SpriteRandomizer>& type) {
    type.Field("renderer", &SpriteRandomizer::renderer)
        .Field("sprites", &SpriteRandomizer::sprites)
        .ShortForm("sprites");
}

void SpriteRandomizer::OnCreate() {
    if (!renderer) renderer = node().Get<SpriteRenderer>();
    // The list must not be empty: at then throws std::out_of_range.
    renderer->sprite = sprites.at(Random::shared().Range(0, static_cast<int>(sprites.size())));
}

}  // namespace Tarnwick::Utils
