#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include <pugixml.hpp>

/// Small helpers on the elements of an SVG document.
namespace Bake::Svg {

using Element = pugi::xml_node;
using ElementsById = std::map<std::string, Element, std::less<>>;

inline bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// An attribute's text; empty when it is missing.
inline std::string_view Text(Element element, const char* attribute) {
    return element.attribute(attribute).value();
}

void Set(Element element, const char* attribute, const std::string& value);
void Set(Element element, const char* attribute, float value);
/// Visits `root` and every element below it, parents first.
void ForEachElement(Element root, const std::function<void(Element)>& visit);
/// The elements at and below `root` that have an id; of equal ids, the first.
ElementsById IndexById(Element root);
std::string ToText(Element element);

}  // namespace Bake::Svg
