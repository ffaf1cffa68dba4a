#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"
#include "platform/text/right_to_left.h"

namespace Platform {

class Font;
class FontFace;

/// How a text is to be set.
struct TextStyle {
    const Font* font = nullptr;
    float fontSize = 36;
    Vec2 box{0, 0};
    Vec2 align{0.5f, 0.5f};  ///< From (0, 0), the bottom left of the box, to (1, 1).
    bool wrap = true;
    bool shrink = false;
    TextDirection direction = TextDirection::AsWritten;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    FontFace* face = nullptr;
    std::uint32_t index = 0;
    char32_t character = 0;  ///< The first character that the glyph stands for.
    Vec2 position{0, 0};     ///< Of the pen on the baseline, from the bottom left of the box.
};

/// A text set in a box, line by line and from left to right.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;  ///< After shrinking.
    Vec2 size{0, 0};
    int lineCount = 0;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style);

}  // namespace Platform
