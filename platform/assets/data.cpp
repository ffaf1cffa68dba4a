/*
 * Holds the values of data files as a tree whose content is not changed once built: `Merged` and
 * `Without` make new maps. A value carries the place where it was written, so that `Fail` can name
 * the file and line. Readers ask for `text`, `items` or `entries`; the first and last throw on a
 * value of the wrong kind, which is how bad data is reported.
 */
#include "platform/assets/data.h"

#include <algorithm>
#include <variant>

#include <fmt/core.h>

#include "platform/assets/expansion.h"
#include "platform/assets/yaml.h"

namespace Platform {

struct Data::Value {
    Place place;
    std::variant<std::monostate, std::string, std::vector<Data>, std::vector<Entry>> content;
};

Data::Data(Value value) : value(std::make_shared<const Value>(std::move(value))) {}

Data Data::Null(Place place) {
    return Data(Value{std::move(place), {}});
}
Data Data::Scalar(std::string text, Place place) {
    return Data(Value{std::move(place), std::move(text)});
}
Data Data::List(std::vector<Data> items, Place place) {
    return Data(Value{std::move(place), std::move(items)});
}
Data Data::Map(std::vector<Entry> entries, Place place) {
    return Data(Value{std::move(place), std::move(entries)});
}

Data Data::Load(std::string_view path, const Data& values) {
    return Expand(Yaml::Load(path), values);
}
Data Data::Parse(std::string_view text, std::string_view name) {
    return Expand(Yaml::Parse(text, name), {});
}

bool Data::isNull() const {
    // Null has two forms: no `Value` at all, or one that holds nothing but its place.
    return !value || std::holds_alternative<std::monostate>(value->content);
}
bool Data::isScalar() const {
    return value && std::holds_alternative<std::string>(value->content);
}
bool Data::isList() const {
    return value && std::holds_alternative<std::vector<Data>>(value->content);
}
bool Data::isMap() const {
    return value && std::holds_alternative<std::vector<Entry>>(value->content);
}

const std::string& Data::text() const {
    if (!isScalar()) Fail(isNull() ? "a value is missing" : "expected a single value");
    return std::get<std::string>(value->content);
}

std::span<const Data> Data::items() const {
    if (isNull()) return {};
    if (isList()) return std::get<std::vector<Data>>(value->content);
    // Lets a field take one value or a list alike. The span then points at this very object and
    // must not outlive it.
    return {this, 1};
}

std::span<const Data::Entry> Data::entries() const {
    if (isNull()) return {};
    if (!isMap()) Fail("expected a map of names and values");
    return std::get<std::vector<Entry>>(value->content);
}

bool Data::Has(std::string_view key) const {
    // A key written with a null value counts as present here, while `Require` treats it as
    // missing.
    return isMap() && std::ranges::count(entries(), key, &Entry::key) > 0;
}

Data Data::operator[](std::string_view key) const {
    const auto all = entries();
    const auto entry = std::ranges::find(all, key, &Entry::key);
    // A missing key gives null with the map's own place, so a later failure still points near the
    // spot.
    return entry == all.end() ? Null(place()) : entry->value;
}

Data Data::Require(std::string_view key) const {
    Data found = (*this)[key];
    if (found.isNull()) Fail(fmt::format("\"{}\" is missing", key));
    return found;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, entry] : entries()) {
        if (std::ranges::count(keys, key) == 0) entry.Fail(fmt::format("unknown field \"{}\"", key));
    }
}

Data Data::Without(std::initializer_list<std::string_view> keys) const {
    std::vector<Entry> kept;
    for (const Entry& entry : entries()) {
        if (std::ranges::count(keys, entry.key) == 0) kept.push_back(entry);
    }
    return Map(std::move(kept), place());
}

// The other side wins, and only maps are joined, at every depth: `{a: 1, b: {c: 2}}` with `{b: {d:
// 3}}` gives `{a: 1, b: {c: 2, d: 3}}`. A list or a null in `other` replaces the old value whole.
Data Data::Merged(const Data& other) const {
    if (!isMap() || !other.isMap()) return other;
    std::vector<Entry> merged(entries().begin(), entries().end());
    for (const Entry& entry : other.entries()) {
        const auto old = std::ranges::find(merged, entry.key, &Entry::key);
        if (old == merged.end()) {
            merged.push_back(entry);
        } else {
            old->value = old->value.Merged(entry.value);
        }
    }
    return Map(std::move(merged), other.place());
}

Data::Place Data::place() const {
    return value ? value->place : Place();
}

std::string Data::where() const {
    const Place at = place();
    return at.file ? fmt::format("{}:{}", *at.file, at.line) : "(built in)";
}

void Data::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", where(), message));
}

}  // namespace Platform
