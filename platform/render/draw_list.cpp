/*
 * Collects what one camera sees as world-space triangles, grouped into batches of equal state. Of
 * lets each visible renderer, in drawing order, add to the list; SetMaterial fixes the state and
 * tint that its shapes then use. Sprites go through AddSprite, which picks an outline, patches or
 * one quad, and all shapes end in AddTriangles. Batches keep the drawing order, because later ones
 * paint over earlier ones, and CoveringBatch relies on that to find the last one that hides
 * everything before it.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <tuple>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/roster.h"

namespace Platform {
namespace {

Pixel Premultiplied(Color color) {
    const auto byte = [&](float channel) {
        // For the alpha itself the channel is 1. Red 1 at alpha 0.2 becomes 51, 0, 0, 51.
        return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * Clamp01(color.a) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

Rect Grown(const Rect& rect, Vec2 margin) {
    return Rect::FromMinMax(rect.min() - margin, rect.max() + margin);
}

std::vector<Renderer*> InDrawingOrder(const Camera& camera) {
    using Rank = std::tuple<int, int, float, int>;
    const Vec3 forward = camera.node().forward();
    std::vector<std::pair<Rank, Renderer*>> ranked;
    for (Renderer* renderer : Roster<Renderer>::members()) {
        if (!renderer->IsSeenBy(camera)) continue;
        // Farther renderers sort first: 30 along the view gives -30, ahead of -10. The camera's
        // own position is left out, as it would shift all of them equally.
        const float nearness = -glm::dot(renderer->node().position(), forward);
        ranked.emplace_back(Rank(renderer->sortingLayer, renderer->sortingOrder, nearness, renderer->node().id()),
                            renderer);
    }
    // Only ranks are compared, so renderers with equal ranks, such as two on one node, keep their
    // roster order.
    std::ranges::stable_sort(ranked, {}, &std::pair<Rank, Renderer*>::first);

    std::vector<Renderer*> renderers;
    renderers.reserve(ranked.size());
    for (const auto& [rank, renderer] : ranked) renderers.push_back(renderer);
    return renderers;
}

/// Solid patches are opaque by how they were cut; anything else only when it is a plain colour.
bool IsOpaque(const DrawList::State& state, std::span<const DrawList::Corner> corners) {
    if (state.effect != SpriteEffect() || state.clip) return false;
    if (state.blend == DrawList::Blend::Replace) return true;
    // A texture may have see-through pixels, and added light lets the ground show, so neither
    // counts as opaque.
    return state.blend == DrawList::Blend::Over && !state.texture &&
           std::ranges::all_of(corners, [](const DrawList::Corner& corner) { return corner.color.a == UINT8_MAX; });
}

/// Whether two triangles stand upright over all of clip space: each has three corners of one rectangle, and the two
/// corners they leave out lie across from each other.
bool CoversTheView(std::span<const DrawList::Corner> triangles, const Mat4& worldToClip, Vec2 halfPixel) {
    std::array<Vec2, 6> points{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec4 clip = worldToClip * Vec4(triangles[i].position, 1);
        // A corner level with or behind the camera has no usable place on the screen after the
        // division.
        if (clip.w <= 0) return false;
        points[i] = Vec2(clip) / clip.w;
    }
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    // A pixel is covered when its middle is.
    const Vec2 reach = Vec2(1) - halfPixel;
    if (left.x > -reach.x || right.x < reach.x || bottom.y > -reach.y || top.y < reach.y) return false;

    std::array<int, 2> leftOut{};
    for (std::size_t triangle = 0; triangle < 2; ++triangle) {
        int corners = 0;  // a bit for each corner of the rectangle
        for (const Vec2& point : std::span(points).subspan(3 * triangle, 3)) {
            // The exact comparison refuses tilted shapes, even ones that would cover the view;
            // that only loses a shortcut.
            const bool onSide = point.x == left.x || point.x == right.x;
            if (!onSide || (point.y != bottom.y && point.y != top.y)) return false;
            // Corners are numbered 0 to 3: 1 for right plus 2 for top.
            corners |= 1 << ((point.x == right.x ? 1 : 0) + (point.y == top.y ? 2 : 0));
        }
        if (std::popcount(static_cast<unsigned>(corners)) != 3) return false;
        leftOut[triangle] = std::countr_zero(static_cast<unsigned>(~corners & 0b1111));
    }
    // Opposite corners differ in both bits. AddQuad's first triangle has corners 0, 1, 3 and
    // leaves out 2; its second has 0, 3, 2 and leaves out 1; 2 ^ 1 is 0b11.
    return (leftOut[0] ^ leftOut[1]) == 0b11;
}

}  // namespace

std::optional<std::size_t> DrawList::CoveringBatch() const {
    const Mat4 worldToClip = camera_->worldToClip();
    const Vec2 halfPixel = Vec2(1) / camera_->pixelRect().size();  // clip space is 2 wide
    // The search runs from the end, so the first hit is the last covering batch.
    for (std::size_t i = batches_.size(); i-- > 0;) {
        const auto& [batchState, first, count] = batches_[i];
        const auto corners = std::span(corners_).subspan(first, static_cast<std::size_t>(count));
        if (!IsOpaque(batchState, corners)) continue;
        // Corners are taken in sixes from the batch's start, the way AddQuad adds them. Other
        // triangles that break this rhythm can only make a cover go unnoticed.
        for (std::size_t quad = 0; quad + 6 <= corners.size(); quad += 6) {
            if (CoversTheView(corners.subspan(quad, 6), worldToClip, halfPixel)) return i;
        }
    }
    return std::nullopt;
}

DrawList DrawList::Of(const Camera& camera) {
    DrawList list(camera);
    for (Renderer* renderer : InDrawingOrder(camera)) {
        // Material and clip are set anew each time, so that no renderer inherits them from the one
        // before.
        list.SetMaterial(&renderer->material);
        list.SetClip(std::nullopt);
        try {
            // A renderer that throws costs only the rest of its own shapes: what it had added
            // stays, and the others still draw.
            renderer->Draw(list);
        } catch (const std::exception& error) {
            Log::Error("{}: {}", renderer->node().path(), error.what());
        }
    }
    return list;
}

void DrawList::SetMaterial(const Material* material) {
    static const Material kPlain;
    const Material& look = material ? *material : kPlain;
    state.blend = look.shading == Shading::Additive ? Blend::Add : Blend::Over;
    state.effect = SpriteEffect::Of(look);
    materialTint = look.GetColor("_TintColor") * look.GetColor("_CustomColorMultiplier");
    materialTint.a *= look.GetFloat("_Alpha", 1);

    // A material counts from the picture's bottom left, uv from its top left.
    uvScale = look.textureScale;
    // With a scale of 0.5 and no offset, v starts at 1 - 0.5 - 0 = 0.5: the lower half of the
    // picture, seen from the top.
    uvOffset = {look.textureOffset.x, 1 - look.textureScale.y - look.textureOffset.y};
    state.repeats = uvScale != Vec2(1) || uvOffset != Vec2(0);
}

void DrawList::AddSprite(const Sprite& sprite, const Mat4& toWorld, Color tint) {
    AddSprite(sprite, toWorld, sprite.rect(), tint);
}

void DrawList::AddSprite(const Sprite& sprite, const Mat4& toWorld, const Rect& area, Color tint) {
    // An outline comes first because it needs room beyond the sprite's edge, which patches do not
    // have. Patches are cut from the picture as it stands, so a scaled or shifted material takes
    // the whole quad instead.
    if (state.effect.outlineWidth > 0) {
        AddOutlined(sprite, toWorld, area, tint);
    } else if (!sprite.patches().empty() && !state.repeats) {
        AddPatches(sprite, toWorld, area, tint);
    } else {
        AddQuad(&sprite.texture(), toWorld, area, kWholeTexture, tint);
    }
}

void DrawList::AddOutlined(const Sprite& sprite, const Mat4& toWorld, const Rect& area, Color tint) {
    // The reach is a share of the sprite: a width of 4 on a sprite of 100 by 50 gives 0.04 and
    // 0.08. Area and uv grow by the same share, so the picture keeps its size and place.
    const Vec2 reach = state.effect.outlineWidth / sprite.size();
    state.outlineReach = reach;
    AddQuad(&sprite.texture(), toWorld, Grown(area, reach * area.size()), Grown(kWholeTexture, reach), tint);
    // The reach is part of the batch state and must not cling to the shapes that follow.
    state.outlineReach = {};
}

void DrawList::AddPatches(const Sprite& sprite, const Mat4& toWorld, const Rect& area, Color tint) {
    const Texture& texture = sprite.texture();
    const Vec2 pixels(texture.width(), texture.height());
    // Neighbours work out a shared edge from the same pixel number, so no crack opens between them.
    const auto place = [&](Vec2 uv) { return area.min() + Vec2(uv.x, 1 - uv.y) * area.size(); };
    const auto addAll = [&](bool solid) {
        for (const auto& [part, isSolid] : sprite.patches()) {
            if (isSolid != solid) continue;
            const Vec2 from = Vec2(part.x, part.y) / pixels;
            const Vec2 to = Vec2(part.x + part.width, part.y + part.height) / pixels;
            // Uv counts downwards and the area upwards, so the patch's lower edge, to.y, gives the
            // piece's minimum. A patch from v 0.2 to 0.5 fills the heights from 0.5 to 0.8.
            const Rect piece = Rect::FromMinMax(place({from.x, to.y}), place({to.x, from.y}));
            AddQuad(&texture, toWorld, piece, Rect::FromMinMax(from, to), tint);
        }
    };

    const Blend blend = state.blend;
    const bool opaque = tint.a * materialTint.a >= 1 && state.effect == SpriteEffect();
    // A solid patch hides what is below unless the tint fades it or an effect changes it, so it
    // can replace without blending. Adding all solid patches before the rest keeps a sprite to two
    // batches at most, where mixing them would start a new one at each change.
    if (opaque && blend == Blend::Over) state.blend = Blend::Replace;
    addAll(true);
    state.blend = blend;
    addAll(false);
}

void DrawList::AddQuad(const Texture* texture, const Mat4& toWorld, const Rect& area, const Rect& uv, Color tint) {
    // The area's minimum is its bottom left but uv's is the top left, so v is swapped between
    // bottom and top.
    const Vertex bottomLeft{{area.min(), 0}, {uv.x, uv.max().y}, tint};
    const Vertex bottomRight{{area.max().x, area.y, 0}, uv.max(), tint};
    const Vertex topRight{{area.max(), 0}, {uv.max().x, uv.y}, tint};
    const Vertex topLeft{{area.x, area.max().y, 0}, uv.min(), tint};
    AddTriangles(texture, toWorld, std::array{bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
}

void DrawList::AddTriangles(const Texture* texture, const Mat4& toWorld, std::span<const Vertex> vertices) {
    const bool clear = std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a <= 0; });
    // Nothing invisible is stored. An empty span also counts as clear, so no batch starts without
    // corners.
    if (clear || materialTint.a <= 0 || state.effect.opening >= 1) return;

    const std::size_t first = corners_.size();
    for (const Vertex& vertex : vertices) {
        corners_.push_back({Vec3(toWorld * Vec4(vertex.position, 1)), vertex.uv * uvScale + uvOffset,
                            Premultiplied(vertex.color * materialTint)});
    }
    constexpr Pixel kPlainWhite{255, 255, 255, 255};
    state.texture = texture;
    // Only the corners just added are examined. This has to be settled before the comparison
    // below, since it is part of the state.
    state.tinted = std::ranges::any_of(std::span(corners_).subspan(first),
                                       [&](const Corner& corner) { return corner.color != kPlainWhite; });
    // Only the last batch may grow: joining an earlier one would change the drawing order, and its
    // corners would no longer lie in one run.
    if (batches_.empty() || batches_.back().state != state) {
        batches_.push_back({state, static_cast<int>(first)});
    }
    batches_.back().count += static_cast<int>(vertices.size());
}

}  // namespace Platform
