/*
 * Sets a text in a box: line feeds part it into paragraphs, a font size is chosen, the lines are
 * broken at that size and their glyphs placed from the top down. Paragraphs measure in ems, so
 * `FittingSize` can break the same ones at size after size without shaping them again.
 */
#include "platform/text/text_layout.h"

#include <limits>
#include <ranges>

#include "platform/text/paragraph.h"
#include "platform/text/utf8.h"

namespace Platform {
namespace {

// In ems, and the same for every face, so that a change of language moves no baseline.
constexpr float kLineHeight = 1.2f;
constexpr float kAscent = 0.92f;

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.4f;  // of the font size asked for

// Points into the vector of paragraphs, which must outlive the line and not grow meanwhile.
struct Line {
    const Paragraph* paragraph;
    Paragraph::Span span;

    float width() const { return paragraph->Width(span); }
};

std::vector<Line> BreakLines(const std::vector<Paragraph>& paragraphs, const TextStyle& style, float fontSize,
                             bool splitWords) {
    // The box in ems: 360 wide at size 36 gives 10, and a smaller size gives more. Without
    // wrapping each paragraph is one line.
    const float maxWidth = style.wrap ? style.box.x / fontSize : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    for (const Paragraph& paragraph : paragraphs) {
        for (const Paragraph::Span span : paragraph.Break(maxWidth, splitWords)) lines.push_back({&paragraph, span});
    }
    return lines;
}

Vec2 SizeInEms(const std::vector<Line>& lines) {
    Vec2 size{0, static_cast<float>(lines.size()) * kLineHeight};
    for (const Line& line : lines) size.x = std::max(size.x, line.width());
    return size;
}

/// The largest size at which the text fits with its words whole.
float FittingSize(const std::vector<Paragraph>& paragraphs, const TextStyle& style) {
    float fontSize = style.fontSize;
    // From 36 the sizes run 36, 34.2, 32.49 and so on. The loop ends at the first size not above
    // 14.4, about 14.3, which is returned without being tried.
    while (fontSize > style.fontSize * kSmallestShare) {
        const Vec2 size = SizeInEms(BreakLines(paragraphs, style, fontSize, false)) * fontSize;
        if (size.x <= style.box.x && size.y <= style.box.y) break;
        fontSize *= kShrinkStep;
    }
    return fontSize;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Paragraph> paragraphs;
    for (const auto paragraph : std::views::split(characters, U'\n')) {
        // The font is dereferenced for every paragraph, so it must be set. An empty text has no
        // paragraphs and gives a layout without lines.
        paragraphs.emplace_back(std::u32string(paragraph.begin(), paragraph.end()), *style.font, style.direction);
    }

    TextLayout layout;
    layout.fontSize = style.shrink ? FittingSize(paragraphs, style) : style.fontSize;
    // Here a word wider than the box may be split, which matters when even the smallest size was
    // too large.
    const std::vector<Line> lines = BreakLines(paragraphs, style, layout.fontSize, true);
    layout.size = SizeInEms(lines) * layout.fontSize;
    layout.lineCount = static_cast<int>(lines.size());

    // Heights count upwards from the bottom of the box. Two lines at size 10 are 24 high; centred
    // in a box of 100, the first baseline is 38 + 24 - 9.2 = 52.8 and the second 40.8.
    float baseline = (style.box.y - layout.size.y) * style.align.y + layout.size.y - kAscent * layout.fontSize;
    for (const Line& line : lines) {
        const Vec2 start{(style.box.x - line.width() * layout.fontSize) * style.align.x, baseline};
        for (PlacedGlyph glyph : line.paragraph->Set(line.span)) {
            glyph.position = start + glyph.position * layout.fontSize;
            layout.glyphs.push_back(glyph);
        }
        baseline -= kLineHeight * layout.fontSize;
    }
    return layout;
}

}  // namespace Platform
