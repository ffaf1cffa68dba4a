#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

namespace Platform {

/// A Theora video that the build made from "videos/NAME.yaml". It has no sound.
struct VideoClip {
    /// Throws `ContentError` when the file is missing or is no video.
    static Asset<VideoClip> Load(std::string_view name);

    using Packet = std::vector<unsigned char>;

    double duration() const { return static_cast<double>(frames.size()) / frameRate; }

    std::string name;
    int width = 0;
    int height = 0;
    double frameRate = 1;
    /// Still packed.
    std::vector<Packet> headers;
    std::vector<Packet> frames;
};

}  // namespace Platform
