#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"

namespace Platform {

/// A Theora video that the build made from "videos/NAME.yaml". It has no sound.
struct VideoClip {
    /// Throws `ContentError` when the file is missing or is no video.
    static Asset<VideoClip> Load(std::string_view name);

    std::string name;
    std::filesystem::path file;
    int width = 0;
    int height = 0;
    double frameRate = 0;
};

}  // namespace Platform
