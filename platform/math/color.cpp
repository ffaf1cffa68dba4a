/*
 * Parses hex text into four float channels and formats a colour as text.
 */
#include "platform/math/color.h"

#include <charconv>
#include <cstdint>
#include <ostream>

#include <fmt/format.h>

namespace Platform {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    const bool opaque = text.size() == 6;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The parse must use up the whole text, so a bad digit anywhere gives no colour.
    if ((!opaque && text.size() != 8) || std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    // Six digits move up to make room for a full alpha byte: f6c453 becomes f6c453ff.
    if (opaque) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void PrintTo(const Color& c, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", c.r, c.g, c.b, c.a);
}

}  // namespace Platform
