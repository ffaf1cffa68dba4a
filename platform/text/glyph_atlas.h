#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <tuple>

#include "platform/math/geometry.h"
#include "platform/render/texture.h"

namespace Platform {

class FontFace;

/// The glyphs that have been drawn, packed in rows on a few textures. An engine service.
class GlyphAtlas {
public:
    struct Glyph {
        const Texture* texture = nullptr;  ///< Null for a glyph without ink.
        Rect area;                         ///< Round the pen, in ems.
        Rect uv;
    };

    GlyphAtlas();

    /// A picture of the glyph that is sharp at `pixelSize` pixels to the em. It is good until the frame has been drawn.
    const Glyph& Find(FontFace& face, std::uint32_t index, float pixelSize);

private:
    Glyph Add(FontFace& face, std::uint32_t index, int pixelSize);
    PixelRect Reserve(int width, int height);
    void ForgetWhenFull();

    std::map<std::tuple<const FontFace*, std::uint32_t, int>, Glyph> glyphs;
    std::deque<Texture> pages;
    PixelRect row;  ///< What is taken of the last page's open row.
};

}  // namespace Platform
