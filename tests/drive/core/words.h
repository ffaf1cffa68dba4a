#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/prelude.h"

namespace Drive {

using namespace Platform;

/// Ends the run. The driver adds the script's line and the state of the game.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

/// The words of a command, taken from the left. Double quotes join words. Whatever is not as asked is a `Failure`.
class Words {
public:
    explicit Words(std::string_view text);

    bool empty() const { return next == words.size(); }
    std::string Word();
    /// Takes the next word when it is this one.
    bool Take(std::string_view word);
    float Number();
    /// `fallback` when no word is left.
    float Number(float fallback) { return empty() ? fallback : Number(); }
    int Integer();

    template <NamedEnum E>
    E Named() {
        const std::string word = Word();
        if (const auto value = ParseEnum<E>(word)) return *value;
        throw Failure("'{}' is none of: {}", word, EnumDeclaration(E{}));
    }

    /// Fails when a word is left.
    void End() const;

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

/// "12,-40"
Vec2 ParsePair(std::string_view text);

}  // namespace Drive
