/*
 * Advances a texture offset every frame and hands it to the renderer's material. The offset is
 * kept here as well, and setOffset writes both so that they agree.
 */
#include "framework/core/components/texture_offset_animation.h"

#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(TextureOffsetAnimation, Component);

void TextureOffsetAnimation::Describe(Type<TextureOffsetAnimation>& type) {
    type.Field("renderer", &TextureOffsetAnimation::renderer)
        .Field("speed", &TextureOffsetAnimation::speed)
        .Field("speedFactor", &TextureOffsetAnimation::speedFactor)
        .Field("offset", &TextureOffsetAnimation::offset_)
        .ShortForm("speed");
}

void TextureOffsetAnimation::OnCreate() {
    if (!renderer) renderer = node().Get<Renderer>();
}

void TextureOffsetAnimation::OnFrame() {
    // With speed.x 0.5, speedFactor 2 and a frame of 0.1 seconds, x grows by 0.1. The sum is not
    // wrapped.
    setOffset(offset_ + Vec2(speedFactor * speed.x, speed.y) * Time::delta());
}

void TextureOffsetAnimation::setOffset(Vec2 offset) {
    offset_ = offset;
    renderer->material.textureOffset = offset;
}

}  // namespace Tarnwick::Utils
