/*
 * Prepares right-to-left text with FriBidi in two separate ways. `ShapeRightToLeft` joins and
 * reorders whole lines at once, so its result must not be reordered again. `DirectionLevels`
 * leaves the characters where they are and gives each a level, by which runs can be reordered
 * after the lines are broken.
 */
#include "platform/text/right_to_left.h"

#include <algorithm>
#include <ranges>

#include <fribidi.h>

#include "platform/text/utf8.h"

namespace Platform {
namespace {

constexpr char32_t kEasternArabicZero = 0x0660;

std::u32string ShapeLine(std::u32string_view line) {
    const std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(line.size());
    FriBidiParType paragraph = FRIBIDI_PAR_RTL;
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    // FriBidi returns zero when it fails; the line then stays in reading order with its letters
    // unjoined.
    if (!fribidi_log2vis(logical.data(), length, &paragraph, visual.data(), nullptr, nullptr, nullptr)) {
        return std::u32string(line);
    }
    std::erase(visual, FRIBIDI_CHAR_FILL);  // left behind where two letters became one ligature
    return {visual.begin(), visual.end()};
}

}  // namespace

std::string ShapeRightToLeft(std::string_view text, Digits digits) {
    std::u32string characters = DecodeUtf8(text);
    if (digits == Digits::EasternArabic) {
        for (char32_t& character : characters) {
            // The ten digits follow each other in both ranges, so one offset serves them all: '7'
            // is 0x37, and adding 0x630 gives 0x667.
            if (character >= U'0' && character <= U'9') character += kEasternArabicZero - U'0';
        }
    }
    std::u32string shaped;
    for (const auto line : std::views::split(characters, U'\n')) {
        shaped += ShapeLine({line.begin(), line.end()}) + U'\n';
    }
    // Every line was given a line feed, so the last one is surplus. An empty text splits into no
    // lines and leaves nothing to remove.
    if (!shaped.empty()) shaped.pop_back();
    return EncodeUtf8(shaped);
}

// Numbers are not letters, so a text of Eastern Arabic digits alone gives false.
bool HasRightToLeftLetters(std::u32string_view text) {
    return std::ranges::any_of(text, [](char32_t character) {
        const FriBidiCharType type = fribidi_get_bidi_type(character);
        return FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type);
    });
}

std::vector<std::int8_t> DirectionLevels(std::u32string_view paragraph, TextDirection direction) {
    std::vector<FriBidiLevel> levels(paragraph.size(), 0);
    // Level 0 throughout means one direction, which leaves the order as it is.
    if (direction == TextDirection::AsWritten || paragraph.empty()) return levels;

    const std::vector<FriBidiChar> characters(paragraph.begin(), paragraph.end());
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiCharType> types(characters.size());
    std::vector<FriBidiBracketType> brackets(characters.size());
    fribidi_get_bidi_types(characters.data(), length, types.data());
    // The bracket types are worked out from the character types, which must therefore be filled
    // first.
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    FriBidiParType base = direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, levels.data())) {
        std::ranges::fill(levels, 0);
    }
    return levels;
}

}  // namespace Platform
