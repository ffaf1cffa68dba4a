#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"

namespace Platform {

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t index = 0;
    std::size_t character = 0;  ///< The first character of the run that it stands for.
    Vec2 offset{0, 0};
    float advance = 0;
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the left edge.
    int top = 0;   ///< From the baseline up to the top edge.
    std::vector<std::uint8_t> coverage;
};

/// One typeface of a font file. The file is opened when it is first needed; one that cannot be is reported once and
/// then has no glyphs.
class FontFace {
public:
    /// `file` is relative to the system's font folders, or else a whole path; `index` picks a face of a collection.
    FontFace(std::filesystem::path file, int index);
    ~FontFace();

    bool Has(char32_t character);
    /// The glyphs of a run of one script and direction, from left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view run, bool rightToLeft);
    GlyphBitmap Rasterize(std::uint32_t glyph, int pixelSize);

private:
    struct Handles;

    Handles* Open();

    std::filesystem::path file;
    int index;
    bool triedToOpen = false;
    std::unique_ptr<Handles> handles;
};

}  // namespace Platform
