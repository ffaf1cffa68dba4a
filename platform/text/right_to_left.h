#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/enum.h"

namespace Platform {

/// How the characters of a text are put in line.
/// `AsWritten` is left to right and never reorders, so it suits what `ShapeRightToLeft` has prepared. The other two
/// take text in reading order, and name the direction of its paragraphs.
PLATFORM_ENUM(TextDirection, AsWritten, LeftToRight, RightToLeft);

enum class Digits { Western, EasternArabic };

/// Prepares Arabic or Hebrew for a label that lays out `AsWritten`: joins the letters and puts each line in the order
/// in which it is seen. Vowel marks and punctuation are kept.
std::string ShapeRightToLeft(std::string_view text, Digits digits);

bool HasRightToLeftLetters(std::u32string_view text);

/// How deeply each character of a paragraph is nested in changes of direction. Odd levels run right to left.
std::vector<std::int8_t> DirectionLevels(std::u32string_view paragraph, TextDirection direction);

}  // namespace Platform
