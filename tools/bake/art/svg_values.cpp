/*
 * Attribute texts are read from the front: the small Take functions cut what they have read off a
 * string_view, and the readers call them until the text ends or does not fit. What happens at a
 * fault differs: number lists and paths keep what they have so far, while a malformed transform
 * throws.
 */
#include "tools/bake/art/svg_values.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Bake::Svg {
namespace {

void SkipSeparators(std::string_view& text) {
    // For a text of nothing but separators the search gives npos, which min turns into the full
    // length, leaving it empty.
    text.remove_prefix(std::min(text.find_first_not_of(" ,\t\r\n"), text.size()));
}

std::optional<float> TakeNumber(std::string_view& text) {
    SkipSeparators(text);
    // from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reads "inf" and "nan" as numbers, so they are refused here.
    if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
    text.remove_prefix(end - text.data());
    return value;
}

/// An arc's flags are single digits, which need no separator after them.
std::optional<float> TakeFlag(std::string_view& text) {
    SkipSeparators(text);
    if (!text.starts_with('0') && !text.starts_with('1')) return std::nullopt;
    const float flag = text.starts_with('1') ? 1 : 0;
    text.remove_prefix(1);
    return flag;
}

glm::mat3 TransformStep(std::string_view name, std::vector<float> n) {
    // A lone scale factor counts for both axes and must be copied before the resize, which fills
    // missing arguments with 0. So "translate(5)" moves by (5, 0), and a rotation without a centre
    // turns about the origin.
    if (name == "scale" && n.size() == 1) n.push_back(n[0]);
    n.resize(6);
    if (name == "translate") return Translation({n[0], n[1]});
    if (name == "scale") return Scaling({n[0], n[1]});
    // The rightmost matrix acts first: the centre is moved to the origin, the turn is made, and
    // the centre is moved back.
    if (name == "rotate") return Translation({n[1], n[2]}) * Rotation(n[0]) * Translation({-n[1], -n[2]});
    if (name == "skewX") return {1, 0, 0, std::tan(glm::radians(n[0])), 1, 0, 0, 0, 1};
    if (name == "skewY") return {1, std::tan(glm::radians(n[0])), 0, 0, 1, 0, 0, 0, 1};
    if (name == "matrix") return {n[0], n[1], 0, n[2], n[3], 0, n[4], n[5], 1};
    throw std::runtime_error(fmt::format("unknown transform \"{}\"", name));
}

/// Follows a path and boxes its end points and control points.
class PathWalker {
public:
    Box Walk(std::string_view d) {
        char command = 'M';
        // Like every SVG renderer, keep what came before a fault.
        for (SkipSeparators(d); !d.empty(); SkipSeparators(d)) {
            const bool named = std::isalpha(static_cast<unsigned char>(d.front())) != 0;
            if (named) {
                command = d.front();
                d.remove_prefix(1);
            }
            const char kind = static_cast<char>(std::toupper(command));
            // Arguments without a letter repeat the last command. Z takes none, so a number after
            // it would never be used up and the loop would not end.
            if ((!named && kind == 'Z') || !TakeArguments(kind, d)) break;
            // Capital letters give absolute points, small ones points relative to the pen.
            Step(kind, command == kind ? glm::vec2(0) : pen);
            // Further pairs after a move are lines: "m 10 10 5 0" moves to (10, 10) and then draws
            // to (15, 10).
            if (kind == 'M') command = command == 'M' ? 'L' : 'l';
        }
        return box;
    }

private:
    bool TakeArguments(char kind, std::string_view& d) {
        // The two lists run in parallel: each count belongs to the letter at the same place.
        constexpr std::string_view kKinds = "ZHVMLTQSCA";
        constexpr std::array kCounts = {0, 1, 1, 2, 2, 2, 4, 4, 6, 7};
        const std::size_t index = kKinds.find(kind);
        if (index == std::string_view::npos) return false;
        for (int i = 0; i < kCounts[index]; ++i) {
            // In "a5 5 0 01 10 0" the flags are 0 and 1, where TakeNumber would read "01" as one
            // number.
            const auto value = kind == 'A' && (i == 3 || i == 4) ? TakeFlag(d) : TakeNumber(d);
            if (!value) return false;
            arguments[i] = *value;
        }
        return true;
    }

    void Step(char kind, glm::vec2 origin) {
        const auto point = [&](int i) { return origin + glm::vec2(arguments[i], arguments[i + 1]); };
        // The smooth curves S and T start with the last control point mirrored at the pen. After a
        // line the control point is the pen itself, and so is its mirror image.
        const glm::vec2 mirrored = 2.F * pen - control;
        switch (kind) {
            case 'Z': Line(start); break;
            case 'H': Line({origin.x + arguments[0], pen.y}); break;
            case 'V': Line({pen.x, origin.y + arguments[0]}); break;
            case 'M': Line(start = point(0)); break;
            case 'L': Line(point(0)); break;
            case 'T': Curve(mirrored, mirrored, point(0)); break;
            case 'Q': Curve(point(0), point(0), point(2)); break;
            case 'S': Curve(mirrored, point(0), point(2)); break;
            case 'C': Curve(point(0), point(2), point(4)); break;
            default: Arc(point(5));
        }
    }

    void Line(glm::vec2 to) { Curve(to, to, to); }

    // A Bézier curve stays within the hull of its end and control points, so boxing those is
    // enough.
    void Curve(glm::vec2 first, glm::vec2 last, glm::vec2 to) {
        for (const glm::vec2& point : {first, last, to}) box.Add(point);
        control = last;
        pen = to;
    }

    // For a half circle of radius 5 from (0, 0) to (10, 0), the short reach is 10 / 2 * 5 / 5 = 5,
    // which boxes (0, -5) to (10, 5). With the large-arc flag the reach is 10. The ellipse's own
    // rotation is not needed, as the reach is the same in all directions. A radius of 0 makes a
    // straight line.
    void Arc(glm::vec2 to) {
        const float longer = std::max(std::abs(arguments[0]), std::abs(arguments[1]));
        const float shorter = std::min(std::abs(arguments[0]), std::abs(arguments[1]));
        if (shorter > 0) {
            // A short arc stays within its chord's circle, stretched as the ellipse is; a long one within a diameter.
            const float shortReach = glm::distance(pen, to) / 2 * longer / shorter;
            const float reach = arguments[3] != 0 ? std::max(2 * longer, shortReach) : shortReach;
            const glm::vec2 middle = (pen + to) / 2.F;
            box.Add(Box{middle, middle}.Padded(reach));
        }
        Line(to);
    }

    std::array<float, 7> arguments{};
    glm::vec2 pen{0}, start{0}, control{0};
    Box box;
};

}  // namespace

std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    while (const auto number = TakeNumber(text)) numbers.push_back(*number);
    return numbers;
}

float Number(std::string_view text, float fallback) {
    return TakeNumber(text).value_or(fallback);
}

glm::mat3 Transform(std::string_view text) {
    glm::mat3 transform(1);
    for (SkipSeparators(text); !text.empty(); SkipSeparators(text)) {
        const std::size_t open = text.find('(');
        // Without a '(' this search starts at npos and finds nothing, so that fault ends in the
        // same error.
        const std::size_t close = text.find(')', open);
        if (close == std::string_view::npos) throw std::runtime_error(fmt::format("bad transform \"{}\"", text));
        // Steps multiply from the right, so the last one written acts first: "translate(10)
        // scale(2)" takes x = 1 to 12. Numbers stops by itself at the ')'.
        transform *= TransformStep(text.substr(0, text.find_first_of(" (")), Numbers(text.substr(open + 1)));
        text.remove_prefix(close + 1);
    }
    return transform;
}

Box PathBounds(std::string_view d) {
    return PathWalker().Walk(d);
}

std::string UrlTarget(std::string_view text) {
    const std::size_t mark = text.find('#');
    if (!text.starts_with("url(") || mark == std::string_view::npos) return {};
    text.remove_prefix(mark + 1);
    // Stops at a quote too, so "url('#glow')" gives "glow".
    return std::string(text.substr(0, text.find_first_of("'\") ")));
}

}  // namespace Bake::Svg
