#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/post/post_effect.h"

namespace Platform {

template <class T>
class Type;

/// Bulges the picture like a fish-eye lens, or pinches it.
struct LensDistortion {
    static void Describe(Type<LensDistortion>& type);

    float intensity = 0;  ///< from -100 (pinched) to 100 (bulging)
    float centerX = 0;    ///< from -1 (the left edge) to 1
    float centerY = 0;
};

/// The effects laid over a level's picture: "post/NAME.yaml".
struct PostProfile {
    static constexpr const char* kFolder = "post";
    static void Describe(Type<PostProfile>& type);

    std::optional<LensDistortion> lensDistortion;
    std::vector<std::unique_ptr<PostEffect>> effects;
};

}  // namespace Platform
