/*
 * Draws a sprite, or a plain quad, with a matrix and rectangle chosen by the fields. `area` gives
 * the unflipped rectangle for both drawing and bounds: `Draw` flips through the matrix,
 * `localRect` by mirroring the centre, so the two agree. With `fillView`, `Draw` takes both from
 * the camera instead.
 */
#include "platform/render/sprite_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(SpriteRenderer, Renderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite)
        .ShortForm("sprite")
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("size", &SpriteRenderer::size)
        .Field("inPlace", &SpriteRenderer::inPlace)
        .Field("fillView", &SpriteRenderer::fillView)
        .Operation("SetSprite",
                   [](SpriteRenderer& renderer, std::string_view name) { renderer.sprite = LoadAsset<Sprite>(name); });
}

bool SpriteRenderer::IsSeenBy(const Camera& camera) const {
    // The bounds still follow the node, so they must not decide for a sprite that fills the view.
    return fillView ? camera.ShowsLayer(node().layer()) : Renderer::IsSeenBy(camera);
}

void SpriteRenderer::Draw(DrawList& list) {
    Mat4 toWorld = node().localToWorld();
    Rect rect = area();
    if (fillView) {
        toWorld = list.camera().frontOfView();
        rect = areaOver(list.camera());
    }
    toWorld = glm::scale(toWorld, Vec3(flip(), 1));

    if (picture()) {
        list.AddSprite(*picture(), toWorld, rect, color);
    } else if (size || fillView) {
        list.AddQuad(nullptr, toWorld, rect, DrawList::kWholeTexture, color);
    }
}

Rect SpriteRenderer::localRect() const {
    const Rect rect = area();
    // Mirrors round the pivot: with `flipX`, a centre at x 2 moves to -2, while the size stays
    // positive.
    return Rect::FromCenter(rect.center() * flip(), rect.size());
}

const Sprite* SpriteRenderer::picture() const {
    // The material's texture, when set, wins over `sprite`, for the measurements too.
    return material.texture ? material.texture.get() : sprite.get();
}

Rect SpriteRenderer::area() const {
    // Comes first, so `inPlace` has no effect once `size` is set.
    if (size) return Rect::FromCenter({}, *size);
    if (!picture()) return {};
    const Rect rect = picture()->rect();
    return inPlace ? Rect::FromCenter(rect.center() + picture()->sheetPosition(), rect.size()) : rect;
}

Rect SpriteRenderer::areaOver(const Camera& camera) const {
    const Vec2 view(camera.aspect(), 1);
    const Vec2 shape = picture() ? picture()->size() : view;
    // The larger ratio covers both directions: a 2 by 2 sprite in a view 1.5 by 1 is scaled by
    // 0.75 to 1.5 by 1.5.
    return Rect::FromCenter({}, shape * std::max(view.x / shape.x, view.y / shape.y));
}

}  // namespace Platform
