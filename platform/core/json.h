#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A few dozen bytes of outside text from `from` on, fit to quote in a message between single quotes: what is not
/// printable ASCII, and the quote itself, are escaped, and a cut is marked.
std::string Excerpt(std::string_view text, std::size_t from = 0);

/// A JSON value whose objects keep the order of their members. Asking for the wrong kind throws `JsonError`.
class Json {
public:
    using Member = std::pair<std::string, Json>;
    using Items = std::vector<Json>;
    using Members = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json List(Items items = {});
    static Json Map(std::initializer_list<Member> members = {});
    static Json Parse(std::string_view text);
    std::string Dump() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(value); }
    bool isBool() const { return std::holds_alternative<bool>(value); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(value); }
    bool isString() const { return std::holds_alternative<std::string>(value); }
    bool isList() const { return std::holds_alternative<Items>(value); }
    bool isMap() const { return std::holds_alternative<Members>(value); }

    /// Also reads the texts "True" and "False", in any case, as saves hold both forms.
    bool AsBool() const;
    /// The numeric readers also read a number written as text.
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    /// Any value as a person reads it: a string without quotes, "True" or "False", nothing for null.
    std::string ToText() const;

    const Items& items() const;
    const Members& members() const;
    /// The number of items or members; 0 for other kinds.
    std::size_t size() const;

    /// Null when the member is missing or this is no map.
    const Json* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Throws when the member is missing.
    const Json& At(std::string_view key) const;
    /// Adds the member when it is missing. A null value first becomes a map.
    Json& operator[](std::string_view key);
    void Erase(std::string_view key);
    /// A null value first becomes a list.
    void Append(Json item);

    /// Merges `other` in: maps member by member, lists as a union; null changes nothing; anything else replaces.
    void Merge(const Json& other);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> value;
};

}  // namespace Platform
