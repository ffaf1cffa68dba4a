#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/core/prelude.h"

// Small operations on lists and maps.
namespace Tarnwick::Utils {

namespace ListExtensions {

template <class Range>
bool IsNullOrEmpty(const Range* list) {
    return !list || std::ranges::begin(*list) == std::ranges::end(*list);
}

/// -1 for an empty list.
template <class List>
int ClampIndex(const List& list, int index) {
    return std::min(std::max(index, 0), static_cast<int>(std::size(list)) - 1);
}

/// The first element of each key, in order.
template <class Range, class KeyOf>
auto DistinctBy(const Range& source, KeyOf keyOf) {
    std::vector<std::ranges::range_value_t<Range>> distinct;
    std::unordered_set<std::decay_t<decltype(std::invoke(keyOf, distinct[0]))>> seen;
    for (const auto& element : source) {
        if (seen.insert(std::invoke(keyOf, element)).second) distinct.push_back(element);
    }
    return distinct;
}

}  // namespace ListExtensions

namespace SequenceExt {

/// -1 when nothing matches.
template <class Range, class Test>
int IndexOf(const Range& list, Test test) {
    const auto match = std::ranges::find_if(list, test);
    return match == std::ranges::end(list) ? -1 : static_cast<int>(std::distance(std::ranges::begin(list), match));
}

/// Of equal keys the first wins. Each key is worked out once.
template <class Range, class KeyOf, class Less = std::less<>>
std::ranges::range_value_t<Range> MinBy(const Range& source, KeyOf keyOf, Less less = {}) {
    auto best = std::ranges::begin(source);
    if (best == std::ranges::end(source)) throw std::logic_error("Sequence contains no elements");
    auto bestKey = std::invoke(keyOf, *best);
    for (auto element = std::next(best); element != std::ranges::end(source); ++element) {
        auto key = std::invoke(keyOf, *element);
        if (!less(key, bestKey)) continue;
        best = element;
        bestKey = std::move(key);
    }
    return *best;
}

/// `convert(position, element)` for each element.
template <class Range, class Convert>
auto Select(const Range& list, Convert convert) {
    std::vector<decltype(convert(0, *std::ranges::begin(list)))> converted;
    for (const auto& element : list) converted.push_back(convert(static_cast<int>(converted.size()), element));
    return converted;
}

/// A `length` of -1 means up to the end.
template <class T>
std::vector<T> SubList(const std::vector<T>& list, int start, int length = -1) {
    const auto end = length == -1 ? std::ssize(list) : start + length;
    if (start < 0 || end < start || end > std::ssize(list)) throw std::out_of_range("the range lies outside the list");
    return {list.begin() + start, list.begin() + end};
}

template <class T>
std::vector<T> SubArray(const std::vector<T>& list, int start, int length = -1) {
    return SubList(list, start, length);
}

/// An `index2` of -1 stands for the mirror position of `index1`.
template <class List>
void Swap(List& list, int index1, int index2 = -1) {
    std::swap(list.at(index1), list.at(index2 == -1 ? std::ssize(list) - 1 - index1 : index2));
}

/// Reverses what lies from `startIndex` on.
template <class List>
void SwapElements(List& list, int startIndex = 0) {
    if (startIndex < 0) throw std::out_of_range("the start lies before the list");
    std::ranges::reverse(list | std::views::drop(startIndex));
}

template <class List>
void ReverseSequence(List& list) {
    std::ranges::reverse(list);
}

}  // namespace SequenceExt

namespace Extensions {

namespace CollectionKitExtension {

template <class Range, class Visit>
void Foreach(Range&& that, Visit visit) {
    std::ranges::for_each(that, visit);
}

/// What is no `T` is appended as null.
template <class T, class Range>
void AddRange(std::vector<T*>& list, const Range& other) {
    for (const auto& element : other) list.push_back(element ? dynamic_cast<T*>(&*element) : nullptr);
}

template <class List, class Range, class Matches = std::equal_to<>>
void AddRangeIfNotExists(List& that, const Range& toAdd, Matches matches = {}) {
    for (const auto& candidate : toAdd) {
        const auto isMatch = [&](const auto& existing) { return matches(existing, candidate); };
        if (std::ranges::none_of(that, isMatch)) that.push_back(candidate);
    }
}

template <class Map>
auto& GetOrInit(Map& that, const typename Map::key_type& key) {
    return that[key];
}

template <class Map>
int IncreamentOrCreate(Map& that, const typename Map::key_type& key) {
    return ++that[key];
}

template <class Map>
int Decreament(Map& that, const typename Map::key_type& key) {
    return --that[key];
}

}  // namespace CollectionKitExtension

namespace SystemExtension {

template <class T, class... Candidates>
bool IsAny(const T& value, const Candidates&... candidates) {
    return ((candidates == value) || ...);
}

}  // namespace SystemExtension

/// Inserts at `index`, or appends when that lies beyond the end.
template <class List>
void Push(List& list, typename List::value_type newItem, int index) {
    if (index < 0) throw std::out_of_range("the index lies before the list");
    list.insert(list.begin() + std::min<std::ptrdiff_t>(index, std::ssize(list)), std::move(newItem));
}

/// Throws for an empty list.
float Median(std::vector<float> list);
Vec3 AxisMedian(const std::vector<Vec3>& list);

/// A value's own text: an enumeration's name, an object's `ToString()`, `missing` for a null pointer.
template <class T>
std::string TextOf(const T& value, std::string_view missing = "Null") {
    if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { *value; }) {
        return value ? TextOf(*value) : std::string(missing);
    } else {
        return fmt::format("{}", value);
    }
}

/// "3. 1,2,3"
template <class Range>
std::string ToCommaString(const Range& list, const char* seperator, bool showCount = true) {
    std::string text = showCount ? fmt::format("{}. ", std::ranges::distance(list)) : "";
    const char* before = "";
    for (const auto& element : list) text += std::exchange(before, seperator) + TextOf(element);
    return text;
}

template <class Range>
std::string ToCommaString(const Range& list, bool showCount = true) {
    return ToCommaString(list, ",", showCount);
}

template <class Range, std::invocable<std::ranges::range_value_t<Range>> Describe>
std::string ToCommaString(const Range& list, Describe describe, bool showCount = true) {
    const auto textOf = [&](int, const auto& element) -> std::string {
        if constexpr (requires {
                          element == nullptr;
                          *element;
                      }) {
            if (element == nullptr) return "Null";
        }
        return TextOf(std::invoke(describe, element));
    };
    return ToCommaString(SequenceExt::Select(list, textOf), showCount);
}

/// "a->1 , b->2"
template <class Map>
std::string DictionaryToString(const Map& map) {
    const auto textOf = [](int, const auto& entry) {
        if constexpr (std::ranges::range<typename Map::mapped_type> &&
                      !std::is_same_v<typename Map::mapped_type, std::string>) {
            return TextOf(entry.first, "") + "->" + ToCommaString(entry.second);
        } else {
            return TextOf(entry.first, "") + "->" + TextOf(entry.second, "");
        }
    };
    return ToCommaString(SequenceExt::Select(map, textOf), " , ", false);
}

}  // namespace Extensions
}  // namespace Tarnwick::Utils
