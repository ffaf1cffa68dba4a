#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

#include "platform/core/object.h"
#include "platform/math/vector.h"

namespace Platform {

/// One pass over the whole picture: a shader and what it is given.
///
/// The shader is "shaders/NAME.frag" in the content folder. It has `in vec2 uv`, `uniform sampler2D source`,
/// `uniform vec2 pixel` (the size of one, in uv) and `out vec4 color` without declaring them. Each keyword is defined.
struct PropertySheet {
    std::string shader;
    std::map<std::string, std::variant<float, Vec4>> properties;
    std::set<std::string> keywords;
};

/// The settings of a custom effect in a post profile.
class PostEffect : public Object {
public:
    /// Called once for every picture that the effect is drawn on.
    virtual PropertySheet Render() = 0;
};

}  // namespace Platform
