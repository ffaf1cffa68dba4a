/*
 * Converts between UTF-8 bytes and code points. Decoding takes at least one byte off the front of
 * the view at each step, so it ends on any input. Encoding chooses the number of bytes by the size
 * of the code point.
 */
#include "platform/text/utf8.h"

#include <bit>

namespace Platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kContinuationBits = 6;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits tell the length: 0xE2 has three. None means ASCII, and a single one
    // marks a continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // For the bytes E2 82 AC the mask is 0x0F and leaves 2; six bits from each further byte make
    // it 0x82 and then 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, so the next call starts with it.
        if (text.empty() || !IsContinuation(text.front())) return kReplacement;
        character = character << kContinuationBits | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= kLastCodePoint ? character : kReplacement;
}

int ContinuationCount(char32_t character) {
    if (character < 0x80) return 0;
    if (character < 0x800) return 1;
    return character < 0x10000 ? 2 : 3;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        int remaining = ContinuationCount(character);
        bytes += static_cast<char>(kLeadMarks[remaining] | character >> (kContinuationBits * remaining));
        // The count drops before the body runs, so the last byte is shifted by 0.
        while (remaining-- > 0) {
            bytes += static_cast<char>(0x80 | (character >> (kContinuationBits * remaining) & 0x3F));
        }
    }
    return bytes;
}

}  // namespace Platform
