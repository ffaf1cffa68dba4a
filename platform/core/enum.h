#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose names scenes, saves and the log can use. Values, where given, are integer literals.
///
///     PLATFORM_ENUM(Owner, All, Boy, Girl, None = 3);
#define PLATFORM_ENUM(Name, ...)                                   \
    enum class Name : int { __VA_ARGS__ };                         \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                       \
    }                                                              \
    static_assert(true)

/// The same, inside a class.
#define PLATFORM_MEMBER_ENUM(Name, ...)                                   \
    enum class Name : int { __VA_ARGS__ };                                \
    [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                              \
    }                                                                     \
    static_assert(true)

namespace Platform {

/// The names and values of one enumeration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    std::span<const Entry> entries() const { return entries_; }
    /// The value's name, or its number when it has none.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every value, in the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf<E>().entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace Platform
