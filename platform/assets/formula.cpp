/*
 * Works out a formula while reading it, without building a tree. `Sum` calls `Product`, which
 * calls `Factor`, so `*`, `/` and `%` bind tighter than `+` and `-`; `Factor` returns to `Sum` for
 * brackets. They share `rest`, the text still unread, and cut what they use from its front.
 */
#include "platform/assets/formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Platform {
namespace {

// This also bounds the recursion, since each nested bracket or minus sign uses up a character.
constexpr std::size_t kLongestFormula = 200;

class Parser {
public:
    Parser(std::string_view text, const std::function<double(std::string_view)>& valueOf)
        : rest(text), valueOf(valueOf) {}

    double Whole() {
        const double value = Sum();
        SkipSpaces();
        // Without this, "2 3" would quietly give 2.
        if (!rest.empty()) throw std::invalid_argument("unexpected \"" + std::string(rest) + "\"");
        return value;
    }

private:
    double Sum() {
        // The loop groups from the left: 8 - 3 - 2 is 3, not 7.
        double value = Product();
        while (const char sign = Take("+-")) value += sign == '+' ? Product() : -Product();
        return value;
    }

    double Product() {
        double value = Factor();
        while (const char operation = Take("*/%")) {
            const double other = Factor();
            // `fmod` takes the sign of the left side, so -7 % 3 is -1. Dividing by zero does not
            // throw here; it gives infinity or NaN.
            value = operation == '*' ? value * other : operation == '/' ? value / other : std::fmod(value, other);
        }
        return value;
    }

    double Factor() {
        if (Take("-")) return -Factor();
        if (Take("(")) return Bracketed();
        if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest.front()))) {
            const std::string_view name = Name();
            // The bracket decides: "sin(x)" calls the function, while "sin" alone is looked up as
            // a value.
            return Take("(") ? Apply(name, Bracketed()) : valueOf(name);
        }
        double value = 0;
        // `from_chars` accepts no leading spaces, but the calls to `Take` above have already
        // skipped them.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) throw std::invalid_argument("expected a number");
        rest.remove_prefix(end - rest.data());
        return value;
    }

    double Bracketed() {
        const double value = Sum();
        if (!Take(")")) throw std::invalid_argument("a bracket is left open");
        return value;
    }

    static double Apply(std::string_view function, double value) {
        if (function == "sin") return std::sin(value * std::numbers::pi / 180);
        if (function == "cos") return std::cos(value * std::numbers::pi / 180);
        if (function == "floor") return std::floor(value);
        if (function == "abs") return std::abs(value);
        throw std::invalid_argument("there is no function \"" + std::string(function) + "\"");
    }

    std::string_view Name() {
        const auto end = std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalnum(c); });
        const std::string_view name(rest.begin(), end);
        rest.remove_prefix(name.size());
        return name;
    }

    /// The next character when it is one of these; otherwise 0.
    char Take(std::string_view characters) {
        SkipSpaces();
        if (rest.empty() || characters.find(rest.front()) == std::string_view::npos) return 0;
        const char taken = rest.front();
        rest.remove_prefix(1);
        return taken;
    }

    // Only plain spaces are skipped; a tab makes the formula malformed.
    void SkipSpaces() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
    }

    std::string_view rest;
    // A reference, so the callable has to outlive the parser.
    const std::function<double(std::string_view)>& valueOf;
};

}  // namespace

double EvaluateFormula(std::string_view formula, const std::function<double(std::string_view)>& valueOf) {
    if (formula.size() > kLongestFormula) throw std::invalid_argument("it is too long");
    const double value = Parser(formula, valueOf).Whole();
    // Catches an overflow or a division by zero that reaches the result.
    if (!std::isfinite(value)) throw std::invalid_argument("it has no value");
    return value;
}

}  // namespace Platform
