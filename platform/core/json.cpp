/*
 * Turns JSON text into an ordered tree of values and back, with conversions and edits on that
 * tree. Parse lets the library build its own tree, which FromLibrary copies node by node; Dump
 * goes the other way through ToLibrary. Readers check the kind first and hand a mismatch to
 * Expected, which quotes the value by way of Dump and Excerpt. Members sit in a plain vector, so
 * lookup by key is a linear search.
 */
#include "platform/core/json.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <strings.h>

namespace Platform {
namespace {

using Library = nlohmann::ordered_json;

// Bounds the recursion of FromLibrary, which goes one call deeper for each level of the parsed
// text.
constexpr int kDeepestNesting = 64;

Json FromLibrary(const Library& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    // Must come before the integer case, which also accepts unsigned numbers. 18446744073709551615
    // does not fit a signed 64-bit integer, so it becomes a double near 1.8e19 and loses its last
    // digits.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        return value.get<double>();
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    if (value.is_array()) {
        // Starting from an empty list, not from null, keeps [] a list; the map below does the same
        // for {}.
        Json list = Json::List();
        for (const auto& item : value) list.Append(FromLibrary(item));
        return list;
    }
    if (!value.is_object()) return {};
    Json map = Json::Map();
    for (const auto& [key, member] : value.items()) map[key] = FromLibrary(member);
    return map;
}

Library ToLibrary(const Json& value) {
    if (value.isBool()) return value.AsBool();
    if (value.isString()) return value.AsString();
    // Must precede the isNumber case, which is true for integers too: as a double, 5 would be
    // written as 5.0.
    if (value.isInteger()) return value.AsInt64();
    if (value.isNumber()) return value.AsDouble();
    if (value.isList()) {
        auto list = Library::array();
        for (const Json& item : value.items()) list.push_back(ToLibrary(item));
        return list;
    }
    if (!value.isMap()) return {};
    auto map = Library::object();
    for (const auto& [key, member] : value.members()) map[key] = ToLibrary(member);
    return map;
}

[[noreturn]] void Expected(std::string_view kind, const Json& found) {
    throw JsonError(fmt::format("expected {}, found {}", kind, Excerpt(found.Dump())));
}

template <class Number>
Number NumberInText(const Json& value) {
    if (!value.isString()) Expected("a number", value);
    const std::string& text = value.AsString();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number: "12" passes, while "12px", " 12" and an empty text
    // throw. Read as an integer, "1.5" stops at the point and throws too.
    if (error != std::errc() || end != text.data() + text.size()) Expected("a number", value);
    return number;
}

/// The double that prints as the float does: 0.1f becomes 0.1.
double Widened(float value) {
    const std::string text = fmt::format("{}", value);
    double wide = value;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

}  // namespace

std::string Excerpt(std::string_view text, std::size_t from) {
    constexpr std::size_t kShown = 24;
    // Clamping `from` gives an empty excerpt for a start past the end, where substr would throw.
    const std::string_view shown = text.substr(std::min(from, text.size()), kShown);
    std::string quoted = from > 0 ? "..." : "";
    for (const char letter : shown) {
        // Where char is signed, bytes from 0x80 up are negative; the cast makes them print as two
        // hex digits, as in \xc3.
        const auto byte = static_cast<unsigned char>(letter);
        const bool plain = byte >= ' ' && byte <= '~' && letter != '\\' && letter != '\'';
        quoted += plain ? std::string(1, letter) : fmt::format("\\x{:02x}", byte);
    }
    if (from + shown.size() < text.size()) quoted += "...";
    return quoted;
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value(value) {}
Json::Json(int value) : value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value(value) {}
Json::Json(float value) : value(Widened(value)) {}
Json::Json(double value) : value(value) {}
// Without this overload a string literal would convert to bool, as that conversion is preferred to
// one through a string class.
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(std::string_view value) : value(std::string(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// The kind counts, so integer 1 differs from double 1.0, and so does order: two maps with the same
// members in another order are unequal. Merge relies on this to tell list items apart.
bool Json::operator==(const Json& other) const {
    return value == other.value;
}

Json Json::List(Items items) {
    Json list;
    list.value = std::move(items);
    return list;
}

Json Json::Map(std::initializer_list<Member> members) {
    Json map;
    map.value = Members(members);
    return map;
}

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Library::parse_event_t, Library&) {
        // This JsonError is not one of the library's exceptions, so it passes both handlers below
        // and keeps its wording.
        if (depth > kDeepestNesting) throw JsonError("the JSON is nested too deeply");
        return true;
    };
    try {
        return FromLibrary(Library::parse(text, limitDepth));
    } catch (const Library::parse_error& error) {
        // The library quotes all it read of a token, which may be most of the file, bytes of any kind included.
        constexpr std::size_t kBefore = 12;
        const std::size_t at = std::min<std::size_t>(error.byte, text.size());
        // The excerpt starts up to 12 bytes early to show what led to the error: at byte 100 it
        // starts from 88, at byte 5 from 0.
        throw JsonError(
            fmt::format("not valid JSON at byte {}: '{}'", at, Excerpt(text, at > kBefore ? at - kBefore : 0)));
    } catch (const Library::exception& error) {
        throw JsonError(error.what());
    }
}

std::string Json::Dump() const {
    // Writes one line without indentation. Invalid UTF-8 is replaced, as the library would
    // otherwise throw its own exception, even while Expected is building a message.
    return ToLibrary(*this).dump(-1, ' ', false, Library::error_handler_t::replace);
}

bool Json::AsBool() const {
    if (isBool()) return std::get<bool>(value);
    if (isString() && strcasecmp(AsString().c_str(), "true") == 0) return true;
    if (isString() && strcasecmp(AsString().c_str(), "false") == 0) return false;
    Expected("true or false", *this);
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) Expected("a smaller number", *this);
    return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
    if (isInteger()) return std::get<std::int64_t>(value);
    if (!isNumber()) return NumberInText<std::int64_t>(*this);
    constexpr double kLargest = 9e18;
    // The limit lies just under 2^63, about 9.22e18, so llrint cannot overflow. The negated
    // comparison also refuses NaN, for which every ordering is false.
    if (!(std::abs(AsDouble()) < kLargest)) Expected("a smaller number", *this);
    // Rounds instead of truncating; in the default rounding mode 2.7 gives 3 and the tie 2.5 goes
    // to the even 2.
    return std::llrint(AsDouble());
}

float Json::AsFloat() const {
    // Refuses NaN and infinity as well as doubles beyond the float range, such as 1e39.
    if (!(std::abs(AsDouble()) <= std::numeric_limits<float>::max())) Expected("a smaller number", *this);
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const {
    // Integers beyond 2^53 may be rounded here, since a double cannot hold them all.
    if (isInteger()) return static_cast<double>(std::get<std::int64_t>(value));
    return isNumber() ? std::get<double>(value) : NumberInText<double>(*this);
}

const std::string& Json::AsString() const {
    if (!isString()) Expected("a text", *this);
    return std::get<std::string>(value);
}

std::string Json::ToText() const {
    if (isNull()) return {};
    if (isBool()) return AsBool() ? "True" : "False";
    return isString() ? AsString() : Dump();
}

const Json::Items& Json::items() const {
    if (!isList()) Expected("a list", *this);
    return std::get<Items>(value);
}

const Json::Members& Json::members() const {
    if (!isMap()) Expected("a map", *this);
    return std::get<Members>(value);
}

std::size_t Json::size() const {
    return isList() ? items().size() : isMap() ? members().size() : 0;
}

const Json* Json::Find(std::string_view key) const {
    if (!isMap()) return nullptr;
    const auto member = std::ranges::find(members(), key, &Member::first);
    return member == members().end() ? nullptr : &member->second;
}

const Json& Json::At(std::string_view key) const {
    if (!isMap()) Expected("a map", *this);
    const Json* member = Find(key);
    if (!member) throw JsonError(fmt::format("\"{}\" is missing", key));
    return *member;
}

Json& Json::operator[](std::string_view key) {
    if (isNull()) value = Members();
    if (!isMap()) Expected("a map", *this);
    auto& all = std::get<Members>(value);
    const auto member = std::ranges::find(all, key, &Member::first);
    // The reference points into the member vector, so adding another member to this map may leave
    // it dangling.
    return member == all.end() ? all.emplace_back(key, Json()).second : member->second;
}

void Json::Erase(std::string_view key) {
    if (isMap()) std::erase_if(std::get<Members>(value), [key](const Member& member) { return member.first == key; });
}

void Json::Append(Json item) {
    if (isNull()) value = Items();
    if (!isList()) Expected("a list", *this);
    std::get<Items>(value).push_back(std::move(item));
}

// A key missing here is first added as null by operator[], and merging into null copies the other
// value. {"a":1,"b":[1,2]} merged with {"b":[2,3],"c":4} gives {"a":1,"b":[1,2,3],"c":4}.
void Json::Merge(const Json& other) {
    if (isMap() && other.isMap()) {
        for (const auto& [key, member] : other.members()) (*this)[key].Merge(member);
    } else if (isList() && other.isList()) {
        for (const Json& item : other.items()) {
            // Searches the growing list anew for each item, so a value repeated in `other` is
            // added once; repeats already here stay.
            if (std::ranges::find(items(), item) == items().end()) Append(item);
        }
    } else if (!other.isNull()) {
        *this = other;
    }
}

}  // namespace Platform
