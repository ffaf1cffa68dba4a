/*
 * Turns the text of a cue into a bool, int, float or string, and tells beforehand whether that
 * will work. Conversion and checking share one parser, so they accept the same text. Failure shows
 * only in the check, because conversion falls back to a zero value.
 */
#include "framework/presentation/tracks/events/primitive_extensions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Tarnwick::Timeline::TimelineEvents::Extensions::PrimitiveExtensions {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (EqualsIgnoringCase(text, "true")) return true;
        return EqualsIgnoringCase(text, "false") ? std::optional(false) : std::nullopt;
    } else {
        // std::from_chars takes no leading plus, so "+5" is cut to "5" first.
        if (text.starts_with('+')) text.remove_prefix(1);
        T number{};
        const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be used up: "2.5" read as an int stops at the dot, so it counts as
        // no number.
        return error == std::errc() && rest == text.data() + text.size() ? std::optional(number) : std::nullopt;
    }
}

}  // namespace

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    // Only `text` is lowered, so `lowerCase` must arrive in lower case.
    return std::ranges::equal(text, lowerCase, {}, [](unsigned char letter) { return std::tolower(letter); });
}

template <class T>
T ConvertToType(std::string_view text) {
    return Parse<T>(text).value_or(T{});
}

// The template's body is in this file, so each type that other files convert to needs a line here.
template bool ConvertToType(std::string_view);
template int ConvertToType(std::string_view);
template float ConvertToType(std::string_view);
template std::string ConvertToType(std::string_view);

bool IsValidAsType(std::string_view text, Platform::OperationInfo::Parameter type) {
    using enum Platform::OperationInfo::Parameter;
    switch (type) {
        case Text: return true;
        case Bool: return Parse<bool>(text).has_value();
        case Int: return Parse<int>(text).has_value();
        case Float: return Parse<float>(text).has_value();
        default: return false;
    }
}

}  // namespace Tarnwick::Timeline::TimelineEvents::Extensions::PrimitiveExtensions
