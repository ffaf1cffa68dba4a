/*
 * Converts between XML text and a plain tree of names and string attributes. Parse goes through a
 * pugixml document into XmlElement, and ToText goes back the same way. Numbers are stored as text
 * by Set and checked only when `number` or `integer` reads them.
 */
#include "platform/input/mapping/xml.h"

#include <charconv>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace Platform {
namespace {

// Copies the name and attributes only; Parse adds the children of the root itself, so anything
// nested deeper is not read, although Write does go to any depth.
XmlElement ReadElement(pugi::xml_node node) {
    XmlElement element(node.name());
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes[attribute.name()] = attribute.value();
    }
    return element;
}

void Write(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) {
        node.append_attribute(name.c_str()) = value.c_str();
    }
    for (const XmlElement& child : element.children) {
        Write(child, node);
    }
}

template <typename Number>
std::optional<Number> ReadNumber(const XmlElement& element, const std::string& attribute) {
    const auto found = element.attributes.find(attribute);
    if (found == element.attributes.end()) {
        return std::nullopt;
    }
    const char* end = found->second.data() + found->second.size();
    Number number{};
    const auto result = std::from_chars(found->second.data(), end, number);
    // The whole value has to be used up: "12px" gives nothing, and so does "1.5" read as an int.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view text, std::string_view rootName) {
    pugi::xml_document document;
    // The length is passed along, so the view needs no terminating zero.
    if (!document.load_buffer(text.data(), text.size()) || document.document_element().name() != rootName) {
        return std::nullopt;
    }
    XmlElement root = ReadElement(document.document_element());
    for (const pugi::xml_node child : document.document_element().children()) {
        root.children.push_back(ReadElement(child));
    }
    return root;
}

std::string XmlElement::ToText() const {
    pugi::xml_document document;
    Write(*this, document);
    std::ostringstream text;
    // Raw format adds no indentation or line breaks, so the text is a single compact element.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

XmlElement& XmlElement::Set(const std::string& attribute, double number) {
    // Nine significant digits bring any float back unchanged: 0.1f is written as 0.100000001.
    // Whole numbers of up to nine digits come out as plain digits, which `integer` can read.
    attributes[attribute] = fmt::format("{:.9g}", number);
    return *this;
}

std::optional<float> XmlElement::number(const std::string& attribute, float least, float most) const {
    const auto value = ReadNumber<float>(*this, attribute);
    // Both limits are allowed values. A stored "nan" fails both comparisons and gives nothing.
    return value && *value >= least && *value <= most ? value : std::nullopt;
}

std::optional<int> XmlElement::integer(const std::string& attribute) const {
    return ReadNumber<int>(*this, attribute);
}

}  // namespace Platform
