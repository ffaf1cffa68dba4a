#pragma once

#include <string>
#include <vector>

#include "platform/text/font_face.h"
#include "platform/text/text_layout.h"

namespace Platform {

/// A text between two line feeds, measured so that it can be broken at any width. Lengths are in ems.
class Paragraph {
public:
    /// A stretch of the paragraph's characters.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    Paragraph(std::u32string text, const Font& font, TextDirection direction);

    /// The lines from the top down. A word that is too wide by itself is split only with `splitWords`.
    std::vector<Span> Break(float maxWidth, bool splitWords) const;
    float Width(Span span) const;
    /// A line's glyphs from left to right, with the pen starting at the origin.
    std::vector<PlacedGlyph> Set(Span line) const;

private:
    std::vector<Span> Runs(Span span) const;
    void PutInVisualOrder(std::vector<Span>& runs) const;
    std::vector<ShapedGlyph> Shape(Span run) const;
    std::vector<Span> Pieces(float splitAbove) const;
    bool MayBreakAfter(std::size_t character) const;
    Span Trimmed(Span span) const;

    std::u32string text;
    bool readsFromTheEnd;  ///< Right-to-left text that is already in visual order.
    std::vector<std::int8_t> levels;
    std::vector<FontFace*> faces;
    std::vector<char> breakAfter;
    std::vector<float> advances;  ///< A cluster's width is all on its first character.
};

}  // namespace Platform
