#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/prelude.h"

// Writing numbers and cutting texts. Numbers look the same in every locale: "1,234.5".
namespace Tarnwick::Utils::Extensions {

/// By a pattern such as "###,##0.##": a comma groups thousands, and after the point "0" is a decimal that is always
/// written and "#" one that is written unless it is a trailing zero. "F2" stands for "0.00".
std::string FormatNumber(float number, std::string_view pattern);

/// At most three decimals.
std::string ToMiliStr(float number);
std::string ToMiliStr(Vec2 v);
std::string ToMiliStr(Vec3 v);
std::string ToMiliStr(Quat q);
template <class T>
std::string ToMiliString(T value) {
    return ToMiliStr(value);
}
std::string ToSingleDotStr(float number);
/// "(1, 2.5, 3)"
std::string ToString(Vec3 v, std::string_view format = "###,##0.##");
/// "(1.00, 2.50, 3.00)", as saves and the log write vectors.
inline std::string VectorText(Vec3 v) {
    return ToString(v, "F2");
}
/// "26:0:9"
std::string ToFormatedHours(std::chrono::seconds span);

/// Puts `replace` between words: "Level2Boss" becomes "Level 2 Boss".
std::string SplitUpperCase(std::string_view text, std::string_view replace = " ");
/// The divider stays at the front of the second part.
std::pair<std::string, std::string> SplitOnce(std::string_view text, char divider);
/// One part when the divider does not occur.
std::vector<std::string> SplitOnceNoSeperator(std::string_view text, char divider);
/// The whole text when the separator does not occur.
std::string GetOnlyPrefix(std::string_view text, std::string_view seperator, bool last = false);
/// Nothing when the separator does not occur.
std::string GetOnlySuffix(std::string_view text, std::string_view seperator, bool last = false);

namespace StringExtensions {
bool ContainsIgnoreCase(std::string_view source, std::string_view match);
/// Reads "(1.5, 2, -3)", with or without brackets. Throws when there are not three numbers.
Vec3 ToVector3(std::string_view text);
}  // namespace StringExtensions

namespace SystemExtension {
inline std::string SpaceCamelCase(std::string_view text) {
    return SplitUpperCase(text);
}
/// Cuts before every capital but a leading one.
std::vector<std::string> SplitCamelCase(std::string_view text);
}  // namespace SystemExtension

namespace CollectionKitExtension {
/// What follows the first character of the first match, however long that is; without a match, the whole text.
std::string Substring(std::string_view text, std::string_view search);
}  // namespace CollectionKitExtension

}  // namespace Tarnwick::Utils::Extensions
