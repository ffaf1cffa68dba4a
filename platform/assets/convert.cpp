// How plain values are written in data files.

#include <charconv>
#include <optional>

#include <fmt/core.h>

#include "platform/assets/data.h"

namespace Platform {
namespace {

// The whole text must be a number: as an int, `12px` and `1.5` leave a rest and are refused, as is
// a number too large for the type. `from_chars` takes no leading plus, so that is cut off first;
// it does read `nan`, which is turned away here.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && !std::isnan(number) ? std::optional(number) : std::nullopt;
}

template <class Number>
Number NumberIn(const Data& data, std::string_view kind) {
    const auto number = ParseNumber<Number>(data.text());
    if (!number) data.Fail(fmt::format("expected {}, found \"{}\"", kind, data.text()));
    return *number;
}

// A single value is refused even though `items` would show it as a list of one, so callers that
// allow one must handle it before.
std::vector<float> Numbers(const Data& data, std::size_t fewest, std::size_t most, std::string_view form) {
    if (!data.isList() || data.items().size() < fewest || data.items().size() > most) {
        data.Fail(fmt::format("expected {}", form));
    }
    std::vector<float> numbers;
    for (const Data& item : data.items()) numbers.push_back(item.As<float>());
    return numbers;
}

template <class Vector>
void ConvertVector(const Data& data, Vector& value, std::size_t fewest, std::string_view form) {
    if (data.isScalar()) {
        value = Vector(data.As<float>());
        return;
    }
    // Axes that a short list leaves out keep what `value` held: `[1, 2]` for a `Vec3` sets x and y
    // and leaves z.
    int axis = 0;
    for (const float number : Numbers(data, fewest, Vector::length(), form)) value[axis++] = number;
}

// Two keys at the same time would divide by 0, so the slope between them is 0.
float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

Curve CurveThrough(const Data& keys) {
    Curve curve;
    for (const Data& key : keys.items()) {
        auto numbers = Numbers(key, 2, 4, "[time, value] or [time, value, inSlope, outSlope]");
        // A third number alone serves as both slopes. After a bare `[time, value]` the filler is
        // the value itself, which the loop below replaces.
        numbers.resize(4, numbers.back());
        if (!curve.keys.empty() && numbers[0] < curve.keys.back().time) key.Fail("keys must be in order of time");
        curve.keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    // A second pass, as a key's outgoing slope needs the next key. Of `[0, 0]`, `[2, 4]`, `[3, 4]`
    // the middle one gets an `inSlope` of 4 / 2 = 2 and an `outSlope` of 0. The outer sides of the
    // first and last key get 0.
    for (std::size_t i = 0; i < curve.keys.size(); ++i) {
        if (keys.items()[i].items().size() > 2) continue;
        Curve::Key& key = curve.keys[i];
        key.inSlope = i > 0 ? Slope(curve.keys[i - 1], key) : 0;
        key.outSlope = i + 1 < curve.keys.size() ? Slope(key, curve.keys[i + 1]) : 0;
    }
    return curve;
}

}  // namespace

void Convert(const Data& data, bool& value) {
    if (data.text() != "true" && data.text() != "false")
        data.Fail("expected true or false, found \"" + data.text() + "\"");
    value = data.text() == "true";
}

void Convert(const Data& data, int& value) {
    value = NumberIn<int>(data, "a whole number");
}
void Convert(const Data& data, unsigned& value) {
    value = NumberIn<unsigned>(data, "a whole number from 0");
}
void Convert(const Data& data, float& value) {
    value = NumberIn<float>(data, "a number");
}
void Convert(const Data& data, double& value) {
    value = NumberIn<double>(data, "a number");
}
void Convert(const Data& data, std::string& value) {
    // Null reads as an empty string here, where `text` alone would throw.
    value = data.isNull() ? "" : data.text();
}
void Convert(const Data& data, Vec2& value) {
    ConvertVector(data, value, 2, "[x, y]");
}
void Convert(const Data& data, Vec3& value) {
    ConvertVector(data, value, 2, "[x, y] or [x, y, z]");
}
void Convert(const Data& data, Vec4& value) {
    ConvertVector(data, value, 4, "four numbers");
}

void Convert(const Data& data, Quat& value) {
    // A single number is the third angle, with the other two 0.
    value = FromEuler(data.isScalar() ? Vec3(0, 0, data.As<float>()) : data.As<Vec3>());
}

void Convert(const Data& data, Color& value) {
    constexpr std::string_view kForm = R"(a colour, as "#rrggbb" (in quotes) or [r, g, b, a])";
    // Text that is no hex colour falls through to `Numbers`, which refuses it and names the
    // expected form. A list of three gets 1 as its fourth channel.
    if (const auto color = data.isScalar() ? Color::FromHex(data.text()) : std::nullopt) {
        value = *color;
        return;
    }
    auto channels = Numbers(data, 3, 4, kForm);
    channels.resize(4, 1);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void Convert(const Data& data, Rect& value) {
    const auto numbers = Numbers(data, 4, 4, "[x, y, width, height]");
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Convert(const Data& data, Curve& value) {
    if (!data.isScalar()) {
        value = CurveThrough(data);
    } else if (data.text() == "linear") {
        value = Curve::Linear();
    } else if (data.text() == "easeInOut") {
        value = Curve::EaseInOut();
    } else {
        value = Curve::Constant(NumberIn<float>(data, "linear, easeInOut, a number or a list of keys"));
    }
}

void Convert(const Data& data, Gradient& value) {
    value.keys.clear();
    // Bare colours are spread by their index: with three there are 2 gaps, and the second lies at
    // 1 / 2 = 0.5. An entry of two items is a position and a colour.
    const auto gaps = static_cast<float>(data.items().size()) - 1;
    for (const Data& key : data.items()) {
        if (key.items().size() == 2) {
            value.keys.push_back({key.items()[0].As<float>(), key.items()[1].As<Color>()});
        } else {
            value.keys.push_back({InverseLerp(0, gaps, static_cast<float>(value.keys.size())), key.As<Color>()});
        }
    }
}

// The values are joined as bits, so names worth 1 and 4 give 5. A single name counts as a list of
// one, and null gives 0.
int ConvertEnum(const Data& data, const EnumTable& table) {
    int bits = 0;
    for (const Data& name : data.items()) {
        const auto value = table.ValueOf(name.text());
        if (!value) {
            std::string choices;
            for (const auto& entry : table.entries())
                choices += fmt::format("{}{}", choices.empty() ? "" : ", ", entry.name);
            name.Fail(fmt::format("\"{}\" is none of {}", name.text(), choices));
        }
        bits |= *value;
    }
    return bits;
}

}  // namespace Platform
