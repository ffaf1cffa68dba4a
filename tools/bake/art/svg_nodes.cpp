/*
 * Helpers that change, walk, index and print pugixml nodes, which are light handles, so passing
 * them by value still acts on the document itself.
 */
#include "tools/bake/art/svg_nodes.h"

#include <sstream>

#include <fmt/format.h>

namespace Bake::Svg {

void Set(Element element, const char* attribute, const std::string& value) {
    // The attribute moves to the end of the list, and views of its old text become invalid.
    element.remove_attribute(attribute);
    element.append_attribute(attribute) = value.c_str();
}

void Set(Element element, const char* attribute, float value) {
    Set(element, attribute, fmt::format("{}", value));
}

void ForEachElement(Element root, const std::function<void(Element)>& visit) {
    // Text and comments are skipped.
    if (root.type() != pugi::node_element) return;
    visit(root);
    for (const Element child : root.children()) ForEachElement(child, visit);
}

ElementsById IndexById(Element root) {
    ElementsById index;
    ForEachElement(root, [&](Element element) {
        if (const auto id = Text(element, "id"); !id.empty()) index.emplace(id, element);
    });
    return index;
}

std::string ToText(Element element) {
    std::ostringstream text;
    // Raw format adds no indentation or line breaks.
    element.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

}  // namespace Bake::Svg
