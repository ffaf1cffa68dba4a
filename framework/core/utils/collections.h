#pragma once

#include <algorithm>
#include <compare>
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

namespace Detail {

/// A function pointer or `std::function` that was given none.
template <class Callable>
bool HoldsNothing(const Callable& callable) {
    if constexpr (std::is_pointer_v<Callable> || std::is_member_pointer_v<Callable>) {
        return callable == nullptr;
    } else if constexpr (requires { callable.target_type(); }) {
        return !callable;
    } else {
        return false;
    }
}

}  // namespace Detail

/// The element with the smallest key: one whose key `compare` finds below the best so far (a result below 0) takes
/// its place, so of equal keys the first wins. Each key is worked out once. A comparer that holds none compares as
/// the default does. Throws `std::invalid_argument` naming a selector that holds none, and `std::logic_error` for an
/// empty source.
template <class Range, class KeyOf, class Compare = std::compare_three_way>
std::ranges::range_value_t<Range> MinBy(const Range& source, KeyOf keyOf, Compare compare = {}) {
    if (Detail::HoldsNothing(keyOf)) throw std::invalid_argument("selector");
    auto best = std::ranges::begin(source);
    if (best == std::ranges::end(source)) throw std::logic_error("Sequence contains no elements");
    auto bestKey = std::invoke(keyOf, *best);
    const auto before = [&compare](const auto& key, const auto& other) {
        return Detail::HoldsNothing(compare) ? std::compare_three_way{}(key, other) < 0
                                             : std::invoke(compare, key, other) < 0;
    };
    for (auto element = std::next(best); element != std::ranges::end(source); ++element) {
        auto key = std::invoke(keyOf, *element);
        if (!before(key, bestKey)) continue;
        best = element;
        bestKey = std::move(key);
    }
    return *best;
}

/// `convert(position, element)` for each element.
template <class Range, class Convert>
auto Select(const Range& list, Convert convert) {
    std::vector<decltype(convert(0, *std::ranges::begin(list)))> converted;
    if constexpr (std::ranges::sized_range<const Range>) converted.reserve(std::ranges::size(list));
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

/// Reverses what lies from `startIndex` on: exchanges the elements at `startIndex` + k and the k-th from the end, for
/// each k below half the count from `startIndex`. An index outside the list throws `std::out_of_range`, so a start of
/// -1 fails on a list with elements in it and does nothing on an empty one.
template <class List>
void SwapElements(List& list, int startIndex = 0) {
    const auto count = static_cast<int>(std::size(list));
    const auto at = [&list](int index) -> decltype(auto) {
        if (index < 0 || index >= static_cast<int>(std::size(list))) throw std::out_of_range("outside the list");
        return list[static_cast<std::size_t>(index)];
    };
    for (int k = 0; k < (count - startIndex) / 2; ++k) std::swap(at(startIndex + k), at(count - 1 - k));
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
