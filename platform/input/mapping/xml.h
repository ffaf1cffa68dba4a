#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The small part of XML that stored input data needs: a root and its children, with attributes.
struct XmlElement {
    /// Nothing unless the text is well formed and its root is called `rootName`.
    static std::optional<XmlElement> Parse(std::string_view text, std::string_view rootName);

    explicit XmlElement(std::string name) : name(std::move(name)) {}

    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;

    std::string ToText() const;

    XmlElement& Set(const std::string& attribute, double number);
    /// Nothing when the attribute is missing, is no number, or lies outside the limits.
    std::optional<float> number(const std::string& attribute, float least, float most) const;
    std::optional<int> integer(const std::string& attribute) const;
};

}  // namespace Platform
