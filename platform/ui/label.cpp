/*
 * Lays out a text and draws a textured quad for each glyph that has a texture. `Paint` gets the
 * glyphs from `layout`, which works them out again only after a change, and looks each one up in
 * the atlas at its size on screen.
 */
#include "platform/ui/label.h"

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/scene/type.h"
#include "platform/text/font.h"
#include "platform/text/glyph_atlas.h"

namespace Platform {

PLATFORM_TYPE(Label, Graphic);

void Label::Describe(Type<Label>& type) {
    type.Field("text", &Label::text)
        .Field("font", &Label::font)
        .Field("fontSize", &Label::fontSize)
        .Field("align", &Label::align)
        .Field("wrap", &Label::wrap)
        .Field("shrink", &Label::shrink)
        .Field("direction", &Label::direction)
        .ShortForm("text")
        .Operation("SetText", [](Label& label, const std::string& value) { label.text = value; });
}

Label::Label() {
    // Graphics catch the pointer by default; a label lets it through to what lies behind.
    raycastTarget = false;
}

void Label::setRightToLeft(bool value) {
    direction = value ? TextDirection::RightToLeft : TextDirection::LeftToRight;
}

const TextLayout& Label::layout() {
    if (!font) font = Font::Default();
    const TextStyle style{font.get(), fontSize, rect().rect().size(), AnchorFraction(align), wrap, shrink, direction};
    // The fields are public and change without notice, so they are compared on each call. The
    // style holds the rectangle's size, so resizing counts as a change too.
    if (style != laidOutStyle || text != laidOutText) {
        layout_ = LayOutText(text, style);
        laidOutStyle = style;
        laidOutText = text;
    }
    return layout_;
}

void Label::Paint(DrawList& list, Color shade) {
    const TextLayout& set = layout();
    const Vec2 origin = rect().rect().min();
    // Uses the layout's size, not the field's, since the letters may have been shrunk.
    const float pixelSize = set.fontSize * PixelsPerUnit(list.camera());
    auto& atlas = Engine::Get<GlyphAtlas>();
    list.SetMaterial(nullptr);
    for (const PlacedGlyph& placed : set.glyphs) {
        const GlyphAtlas::Glyph& glyph = atlas.Find(*placed.face, placed.index, pixelSize);
        if (!glyph.texture) continue;
        const Vec2 pen = origin + placed.position;
        const Rect area =
            Rect::FromMinMax(pen + glyph.area.min() * set.fontSize, pen + glyph.area.max() * set.fontSize);
        list.AddQuad(glyph.texture, node().localToWorld(), area, glyph.uv, shade);
    }
}

float Label::PixelsPerUnit(const Camera& camera) const {
    const float distance = camera.WorldToViewportPoint(node().position()).z;
    const float viewHeight = camera.ViewSizeAt(distance).y;
    // With a scale of 0.01 and 1080 pixels showing 10.8 units, one local unit is one pixel. A
    // mirrored node has a negative scale, hence `abs`.
    return viewHeight > 0 ? std::abs(node().worldScale().y) * camera.pixelRect().height / viewHeight : 1;
}

}  // namespace Platform
