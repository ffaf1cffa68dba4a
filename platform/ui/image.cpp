/*
 * Draws an image in one of four ways, chosen in `Paint`: a round sweep, nine slices, the whole
 * sprite, or a rectangle cut by the fill. Slices and cut rectangles share `PaintPart`, which clips
 * a piece to the filled area and trims its texture share to match. Areas are in the node's local
 * space. Shares run from 0 to 1 from the bottom left, while texture coordinates run down from the
 * top and are flipped last.
 */
#include "platform/ui/image.h"

#include <array>

#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/scene/type.h"
#include "platform/ui/ui_rect.h"

namespace Platform {
namespace {

/// The filled part of a unit square.
Rect FilledShare(FillFrom from, float fill) {
    // A fill of 0.25 from the right gives x 0.75 and width 0.25. `Round` gets here only when full,
    // as `Paint` sweeps it otherwise, and the default then covers the whole square.
    switch (from) {
        case FillFrom::Right: return {1 - fill, 0, fill, 1};
        case FillFrom::Bottom: return {0, 0, 1, fill};
        case FillFrom::Top: return {0, 1 - fill, 1, fill};
        default: return {0, 0, fill, 1};
    }
}

/// The part of `whole` that `share` is of a unit square.
Rect PartOf(const Rect& whole, const Rect& share) {
    return Rect::FromMinMax(whole.min() + whole.size() * share.min(), whole.min() + whole.size() * share.max());
}

}  // namespace

PLATFORM_TYPE(Image, Graphic);

void Image::Describe(Type<Image>& type) {
    type.Field("sprite", &Image::sprite)
        .Field("fill", &Image::fill)
        .Field("fillFrom", &Image::fillFrom)
        .Field("border", &Image::border)
        .Field("keepAspect", &Image::keepAspect)
        .Field("invisible", &Image::invisible)
        .Field("material", &Image::material)
        .ShortForm("sprite")
        .Operation("SetFill", [](Image& image, float value) { image.fill = value; })
        .Operation("SetSprite", [](Image& image, std::string_view name) { image.sprite = LoadAsset<Sprite>(name); });
}

std::optional<Vec2> Image::naturalSize() const {
    return sprite ? std::optional(sprite->size()) : std::nullopt;
}

void Image::Paint(DrawList& list, Color shade) {
    if (invisible || fill <= 0) return;
    const Rect area = drawnArea();
    if (area.width <= 0 || area.height <= 0) return;

    list.SetMaterial(&material);
    // The sweep comes first, so a partly swept image shows no rim. At a full fill `Round` is drawn
    // like the other sides.
    if (fill < 1 && fillFrom == FillFrom::Round) {
        PaintSweep(list, area, shade);
    } else if (sprite && border > 0) {
        PaintSliced(list, area, shade);
    } else if (sprite && fill >= 1) {
        list.AddSprite(*sprite, node().localToWorld(), area, shade);
    } else {
        PaintPart(list, area, area, {0, 0, 1, 1}, shade);
    }
}

Rect Image::drawnArea() const {
    const Rect area = rect().rect();
    if (!sprite || !keepAspect) return area;
    // The tighter axis sets the scale: a 200 by 100 sprite in a 100 by 100 area has room 0.5 and
    // 1, so it is drawn 100 by 50 in the middle.
    const Vec2 room = area.size() / sprite->size();
    return Rect::FromCenter(area.center(), sprite->size() * std::min(room.x, room.y));
}

void Image::PaintSliced(DrawList& list, const Rect& area, Color shade) const {
    // Neither rim may pass the middle of the sprite or of the area, or opposite rims would
    // overlap. A 100 by 50 sprite with border 30 gives shares 0.3 and 0.5, so rims of 30 and 25;
    // an area of 40 by 40 cuts both to 20.
    const Vec2 sourceRim = glm::min(border / sprite->size(), Vec2(0.5f));
    const Vec2 rim = glm::min(sourceRim * sprite->size(), area.size() / 2.0f);
    const std::array<Vec2, 4> cuts{area.min(), area.min() + rim, area.max() - rim, area.max()};
    const std::array<Vec2, 4> sourceCuts{Vec2(0), sourceRim, 1.0f - sourceRim, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const std::array<Vec2, 4>& at) {
                return Rect::FromMinMax({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            PaintPart(list, area, cell(cuts), cell(sourceCuts), shade);
        }
    }
}

/// Spreads `source`, a share of the sprite counted from its bottom left, over as much of `part` as is filled.
void Image::PaintPart(DrawList& list, const Rect& area, const Rect& part, const Rect& source, Color shade) const {
    // The fill is taken from the whole area, not from this part, so it runs on across the slices.
    // With an area 100 wide, half filled from the left, a part from 40 to 80 shows 40 to 50, the
    // first quarter of its source.
    const Rect filled = PartOf(area, FilledShare(fillFrom, Clamp01(fill)));
    const Rect shown = Rect::FromMinMax(glm::max(part.min(), filled.min()), glm::min(part.max(), filled.max()));
    // Also stops parts without width or height, such as the middle slice when the rims meet,
    // before the division by their size.
    if (shown.width <= 0 || shown.height <= 0) return;

    const Rect share =
        Rect::FromMinMax((shown.min() - part.min()) / part.size(), (shown.max() - part.min()) / part.size());
    Rect uv = PartOf(source, share);
    uv.y = 1 - uv.max().y;
    list.AddQuad(sprite ? &sprite->texture() : nullptr, node().localToWorld(), shown, uv, shade);
}

/// A fan of triangles, one for each eighth of a turn, so that each has its outer side on one edge.
void Image::PaintSweep(DrawList& list, const Rect& area, Color shade) const {
    const auto vertex = [&](Vec2 fromMiddle) {
        return Vertex{{area.center() + area.size() * fromMiddle, 0}, {0.5f + fromMiddle.x, 0.5f - fromMiddle.y}, shade};
    };
    const auto onEdge = [&](float turns) {
        // Turns start at the top and go clockwise: 0 is up, 0.25 is right. Dividing by twice the
        // larger component moves the point from the circle to the square's edge, so 0.125 lands on
        // the corner at 0.5, 0.5.
        const Vec2 direction{std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)};
        return vertex(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    constexpr float kEighth = 0.125f;
    std::vector<Vertex> fan;
    // The last triangle is cut at the fill: 0.3 gives three, ending at 0.125, 0.25 and 0.3.
    for (int i = 0; i < CeilToInt(fill / kEighth); ++i) {
        const float start = static_cast<float>(i) * kEighth;
        fan.insert(fan.end(), {vertex({0, 0}), onEdge(start), onEdge(std::min(start + kEighth, fill))});
    }
    list.AddTriangles(sprite ? &sprite->texture() : nullptr, node().localToWorld(), fan);
}

}  // namespace Platform
