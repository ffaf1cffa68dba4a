/*
 * Splits a script's command into words and reads them as text, numbers or pairs, moving one
 * position forward as words are taken, and throws a `Failure` that quotes what does not fit.
 */
#include "tests/drive/core/words.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace Drive {
namespace {

template <class Number>
Number ParseNumber(std::string_view text) {
    // The whole text must be a number: "12px", an empty text, a leading plus sign and a value out
    // of range all fail, as does "1.5" for an integer.
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) throw Failure("'{}' is not the number wanted", text);
    return number;
}

}  // namespace

Words::Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
}

std::string Words::Word() {
    if (empty()) throw Failure("a word is missing");
    return words[next++];
}

// A word that does not match stays in place, so an optional word can be tried before the next
// read.
bool Words::Take(std::string_view word) {
    if (empty() || words[next] != word) return false;
    ++next;
    return true;
}

float Words::Number() {
    return ParseNumber<float>(Word());
}

int Words::Integer() {
    return ParseNumber<int>(Word());
}

void Words::End() const {
    if (!empty()) throw Failure("'{}' is a word too many", words[next]);
}

Vec2 ParsePair(std::string_view text) {
    // Splits at the first comma, so "1,2,3" fails on "2,3".
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) throw Failure("'{}' is no pair such as 12,-40", text);
    return {ParseNumber<float>(text.substr(0, comma)), ParseNumber<float>(text.substr(comma + 1))};
}

}  // namespace Drive
