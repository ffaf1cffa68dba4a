#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/geometry.h"

/// Readers of SVG's attribute texts.
namespace Bake::Svg {

/// The leading numbers of a list such as "10, -4.5.5".
std::vector<float> Numbers(std::string_view text);
/// The first number, or `fallback` without one.
float Number(std::string_view text, float fallback = 0);
/// A `transform` attribute.
glm::mat3 Transform(std::string_view text);
/// A box that holds the path `d`; a little more than the path where it curves.
Box PathBounds(std::string_view d);
/// The id in "url(#id)"; empty for any other text.
std::string UrlTarget(std::string_view text);

}  // namespace Bake::Svg
