/*
 * Turns numbers and vectors into text by pattern, reads vectors back, and cuts strings at
 * separators or word borders. The number writers all end in FormatNumber, which itself uses
 * GetOnlyPrefix and GetOnlySuffix to take patterns and digits apart at the point. Letter tests
 * cover ASCII only and ask no locale, so bytes of other characters count as non-letters.
 */
#include "framework/core/utils/text.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Tarnwick::Utils::Extensions {
namespace {

constexpr auto kNowhere = std::string_view::npos;

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsSmall(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsLetter(char c) {
    return IsCapital(c) || IsSmall(c);
}
char Lowered(char c) {
    return IsCapital(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

// Needs an index of at least 1, since it looks at the character before. In a run of capitals only
// the last one before a small letter starts a word, so "HTTPServer" splits before the "S". Small
// letters never start one, so "2nd" stays whole.
bool StartsAWord(std::string_view text, std::size_t index) {
    const char before = text[index - 1];
    if (!IsCapital(text[index])) return IsLetter(before) && !IsLetter(text[index]);
    return !IsCapital(before) || (index + 1 < text.size() && IsSmall(text[index + 1]));
}

// Spaces and plus signs are stripped first because std::from_chars accepts neither in front. The
// whole remainder must be used up, so "1.5x" and an empty text throw, as do "inf" and "nan", which
// parse but are not finite.
float ParseFloat(std::string_view text) {
    while (text.starts_with(' ') || text.starts_with('+')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

}  // namespace

// With "###,##0.##", 1234.5 is first written as "1234.50", loses the optional last zero, gets its
// comma and ends as "1,234.5".
std::string FormatNumber(float number, std::string_view pattern) {
    // Infinity and NaN have no digits to group or trim.
    if (!std::isfinite(number)) return fmt::format("{}", number);
    // The length of this string sets the number of decimals, and its characters tell which may be
    // dropped. A pattern without a point gives none.
    const std::string decimals = pattern.size() == 2 && pattern[0] == 'F'
                                     ? std::string(std::max(pattern[1] - '0', 0), '0')
                                     : GetOnlySuffix(pattern, ".");
    const std::string digits = fmt::format("{:.{}f}", std::abs(number), decimals.size());
    std::string whole = GetOnlyPrefix(digits, ".");
    // It is as long as the decimals, so the trimming below can use one index for both and stops at
    // the first "0" of the pattern.
    std::string fraction = GetOnlySuffix(digits, ".");
    while (fraction.ends_with('0') && decimals[fraction.size() - 1] == '#') fraction.pop_back();
    if (pattern.find(',') != kNowhere) {
        std::string grouped;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            // A comma goes where the digits still to come are a multiple of three: in "1234"
            // before the "2".
            if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
            grouped += whole[i];
        }
        whole = std::move(grouped);
    }
    // Judged on the rounded digits, so -0.001 in "F2" becomes "0.00" and not "-0.00".
    const bool negative = number < 0 && digits.find_first_not_of("0.") != kNowhere;
    return fmt::format("{}{}{}{}", negative ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
}

std::string ToMiliStr(float number) {
    return FormatNumber(number, "###,##0.###");
}
std::string ToMiliStr(Vec2 v) {
    return fmt::format("({}, {})", ToMiliStr(v.x), ToMiliStr(v.y));
}
std::string ToMiliStr(Vec3 v) {
    return ToString(v, "###,##0.###");
}

std::string ToMiliStr(Quat q) {
    return fmt::format("({}, {}, {}, {})", ToMiliStr(q.x), ToMiliStr(q.y), ToMiliStr(q.z), ToMiliStr(q.w));
}

std::string ToSingleDotStr(float number) {
    return FormatNumber(number, "###,##0.#");
}

std::string ToString(Vec3 v, std::string_view format) {
    return fmt::format("({}, {}, {})", FormatNumber(v.x, format), FormatNumber(v.y, format), FormatNumber(v.z, format));
}

std::string ToFormatedHours(std::chrono::seconds span) {
    const auto seconds = span.count();
    // Hours do not wrap at 24 and nothing is padded: 93609 seconds give "26:0:9".
    return fmt::format("{}:{}:{}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string SplitUpperCase(std::string_view text, std::string_view replace) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && StartsAWord(text, i)) result += replace;
        result += text[i];
    }
    return result;
}

std::pair<std::string, std::string> SplitOnce(std::string_view text, char divider) {
    // Without a divider this is the end of the text, which leaves the second part empty.
    const auto at = std::min(text.find(divider), text.size());
    return {std::string(text.substr(0, at)), std::string(text.substr(at))};
}

std::vector<std::string> SplitOnceNoSeperator(std::string_view text, char divider) {
    const auto [before, rest] = SplitOnce(text, divider);
    // The rest still begins with its divider, so it is empty only when there was none. "a="
    // therefore gives two parts, the second empty.
    if (rest.empty()) return {before};
    return {before, rest.substr(1)};
}

std::string GetOnlyPrefix(std::string_view text, std::string_view seperator, bool last) {
    return std::string(text.substr(0, last ? text.rfind(seperator) : text.find(seperator)));
}

std::string GetOnlySuffix(std::string_view text, std::string_view seperator, bool last) {
    // For "a.b.c" and ".", the first match leaves "b.c" and the last one "c".
    const auto at = last ? text.rfind(seperator) : text.find(seperator);
    return at == kNowhere ? "" : std::string(text.substr(at + seperator.size()));
}

bool StringExtensions::ContainsIgnoreCase(std::string_view source, std::string_view match) {
    // An empty match is tested apart because the search would return an empty range for it, the
    // same as for a failure.
    return match.empty() || !std::ranges::search(source, match, {}, Lowered, Lowered).empty();
}

Vec3 StringExtensions::ToVector3(std::string_view text) {
    if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
    Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) {
        const std::string_view part = text.substr(0, text.find(','));
        vector[axis] = ParseFloat(part);
        // Steps over the part and its comma. After the last part there is no comma, hence the
        // limit; a missing number then leaves an empty text, on which ParseFloat throws.
        text.remove_prefix(std::min(part.size() + 1, text.size()));
    }
    return vector;
}

std::vector<std::string> SystemExtension::SplitCamelCase(std::string_view text) {
    // Starting with one empty part means that an empty text gives one empty string, not an empty
    // list. Unlike in SplitUpperCase, each capital of a run is cut off: "ABc" gives "A" and "Bc".
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (IsCapital(c) && !parts.back().empty()) parts.emplace_back();
        parts.back() += c;
    }
    return parts;
}

std::string CollectionKitExtension::Substring(std::string_view text, std::string_view search) {
    const auto at = text.find(search);
    // The limit matters when both texts are empty: the match is at 0, and position 1 would make
    // substr throw.
    return std::string(at == kNowhere ? text : text.substr(std::min(at + 1, text.size())));
}

}  // namespace Tarnwick::Utils::Extensions
