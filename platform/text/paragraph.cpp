/*
 * Measures a paragraph once, in the constructor, and then breaks it into lines and places glyphs
 * from those measurements. The constructor fills arrays that share their index with the text:
 * level, face, break rule and advance. `Break` joins stretches from `Pieces` into lines for as
 * long as they fit. `Set` splits one line into runs, puts the runs in the order in which they are
 * seen and shapes each again. Spans are half-open index pairs into the text.
 */
#include "platform/text/paragraph.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include <linebreak.h>

#include "platform/text/font.h"

namespace Platform {

// Members are initialised in the order of their declaration. `text` comes first, so the others can
// read it after the parameter has been moved from.
Paragraph::Paragraph(std::u32string characters, const Font& font, TextDirection direction)
    : text(std::move(characters)),
      readsFromTheEnd(direction == TextDirection::AsWritten && HasRightToLeftLetters(text)),
      levels(DirectionLevels(text, direction)),
      breakAfter(text.size()),
      advances(text.size()) {
    for (const char32_t character : text) faces.push_back(&font.FaceFor(character));

    const std::vector<utf32_t> codePoints(text.begin(), text.end());
    if (!text.empty()) set_linebreaks_utf32(codePoints.data(), codePoints.size(), nullptr, breakAfter.data());

    // `Runs` and `Shape` read the faces and levels, so both must be filled by now. A glyph counts
    // its character from the start of its run, hence the added `run.begin`.
    for (const Span run : Runs({0, text.size()})) {
        for (const ShapedGlyph& glyph : Shape(run)) advances[run.begin + glyph.character] += glyph.advance;
    }
}

std::vector<Paragraph::Span> Paragraph::Break(float maxWidth, bool splitWords) const {
    std::vector<Span> pieces = Pieces(splitWords ? maxWidth : std::numeric_limits<float>::infinity());
    // An empty paragraph still yields one empty line, so a blank line keeps its height.
    if (pieces.empty()) return {Span{}};
    // In visual order the first words stand at the end. The lines then grow towards lower indices,
    // which is why `longer` takes the minimum and the maximum.
    if (readsFromTheEnd) std::ranges::reverse(pieces);

    std::vector<Span> lines{pieces.front()};
    for (const Span piece : pieces) {
        const Span longer{std::min(lines.back().begin, piece.begin), std::max(lines.back().end, piece.end)};
        // True only for the front piece, which is already in `lines`; it stays there even when it
        // is too wide.
        const bool startsTheLine = piece.begin == lines.back().begin;
        // Spaces at the end do not count: with letters and spaces of 0.5 em, "ab cd " measures 2.5
        // and not 3.
        if (startsTheLine || Width(Trimmed(longer)) <= maxWidth) {
            lines.back() = longer;
        } else {
            lines.push_back(piece);
        }
    }
    for (Span& line : lines) line = Trimmed(line);
    return lines;
}

float Paragraph::Width(Span span) const {
    return std::accumulate(advances.data() + span.begin, advances.data() + span.end, 0.0f);
}

std::vector<PlacedGlyph> Paragraph::Set(Span line) const {
    std::vector<Span> runs = Runs(line);
    PutInVisualOrder(runs);
    std::vector<PlacedGlyph> glyphs;
    Vec2 pen{0, 0};
    for (const Span run : runs) {
        for (const ShapedGlyph& glyph : Shape(run)) {
            glyphs.push_back({faces[run.begin], glyph.index, text[run.begin + glyph.character], pen + glyph.offset});
            pen.x += glyph.advance;
        }
    }
    return glyphs;
}

/// The longest stretches that have one face and one direction.
std::vector<Paragraph::Span> Paragraph::Runs(Span span) const {
    std::vector<Span> runs;
    for (std::size_t i = span.begin; i < span.end; ++i) {
        // `i - 1` is read only once there is a run, so it never falls before the span.
        if (runs.empty() || faces[i] != faces[i - 1] || levels[i] != levels[i - 1]) runs.push_back({i, i});
        ++runs.back().end;
    }
    return runs;
}

/// Reverses every sequence of runs at or above each level, from the deepest level out.
void Paragraph::PutInVisualOrder(std::vector<Span>& runs) const {
    if (runs.empty()) return;
    // With levels 1, 2, 1 for runs A, B, C, level 2 turns B by itself and level 1 turns all three,
    // which gives C, B, A.
    for (int level = std::ranges::max(levels); level > 0; --level) {
        const auto isInside = [&](Span run) { return levels[run.begin] >= level; };
        for (auto first = runs.begin(); first != runs.end();) {
            first = std::find_if(first, runs.end(), isInside);
            const auto last = std::find_if_not(first, runs.end(), isInside);
            std::reverse(first, last);
            first = last;
        }
    }
}

std::vector<ShapedGlyph> Paragraph::Shape(Span run) const {
    const auto characters = std::u32string_view(text).substr(run.begin, run.end - run.begin);
    return faces[run.begin]->Shape(characters, levels[run.begin] % 2 == 1);
}

/// The stretches that stay together on a line: words, or the single letters of a word wider than `splitAbove`.
std::vector<Paragraph::Span> Paragraph::Pieces(float splitAbove) const {
    std::vector<Span> pieces;
    std::size_t begin = 0;
    for (std::size_t end = 1; end <= text.size(); ++end) {
        // The last character ends a piece whatever its break rule says.
        if (end < text.size() && !MayBreakAfter(end - 1)) continue;
        if (Width(Trimmed({begin, end})) > splitAbove) {
            for (std::size_t next = begin + 1; next < end; ++next) {
                // A cut falls only before a character with a width of its own, so the rest of a
                // cluster stays with its first character and trailing spaces with the last letter:
                // "abc " becomes "a", "b", "c ".
                if (advances[next] > 0 && text[next] != U' ') pieces.push_back({std::exchange(begin, next), next});
            }
        }
        pieces.push_back({std::exchange(begin, end), end});
    }
    return pieces;
}

bool Paragraph::MayBreakAfter(std::size_t character) const {
    // The rules are made for reading order: backwards they would part a question mark from its word.
    return readsFromTheEnd ? text[character] == U' ' : breakAfter[character] <= LINEBREAK_ALLOWBREAK;
}

// Takes off spaces at the end only; a span of nothing but spaces becomes empty at its `begin`.
Paragraph::Span Paragraph::Trimmed(Span span) const {
    while (span.end > span.begin && text[span.end - 1] == U' ') --span.end;
    return span;
}

}  // namespace Platform
