/*
 * Parses the text of an enum's declaration into names and values, then searches them in either
 * direction, the first match winning. The names are views into that text, so it must outlive the
 * table, as the macros' string literals do.
 */
#include "platform/core/enum.h"

#include <algorithm>

namespace Platform {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    long long next = 0;
    while (!Trimmed(declaration).empty()) {
        const std::string_view entry = declaration.substr(0, declaration.find(','));
        // The last entry has no comma to remove, hence the limit.
        declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));

        const auto equals = entry.find('=');
        constexpr int kAnyBase = 0;
        if (equals != std::string_view::npos)
            next = std::stoll(std::string(entry.substr(equals + 1)), nullptr, kAnyBase);
        // Counting goes on from a written value: "A, B = 0x10, C" gives 0, 16 and 17.
        entries_.push_back({Trimmed(entry.substr(0, equals)), static_cast<int>(next++)});
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto entry = std::ranges::find(entries_, value, &Entry::value);
    return entry == entries_.end() ? std::to_string(value) : std::string(entry->name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    return entry == entries_.end() ? std::nullopt : std::optional(entry->value);
}

}  // namespace Platform
