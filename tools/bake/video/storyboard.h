#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "platform/render/bitmap.h"

namespace Bake {

/// One number over time. It holds still before its first key and after its last.
struct Channel {
    struct Key {
        float value = 0;
        bool linear = false;  ///< of the way here; otherwise it starts and stops gently
    };

    float At(float time, float fallback) const;

    std::map<float, Key> keys;
};

/// How a layer or the camera moves.
struct Motion {
    /// From its own space to the stage's; `home` is where it is without position keys.
    glm::mat3 PoseAt(float time, glm::vec2 home) const;

    Channel x, y, scale, turn, alpha;
};

/// A video's recipe: sprites that move over a stage 900 units high, seen by a camera.
struct Storyboard {
    struct Layer {
        std::string sprite;
        Motion motion;
    };

    /// Throws, with the line, when the text is wrong.
    static Storyboard Parse(const std::string& yaml);

    int width = 1024;
    int height = 576;
    int rate = 24;
    float seconds = 0;
    Platform::Pixel background{0, 0, 0, 255};
    Motion camera;
    std::vector<Layer> layers;
};

}  // namespace Bake
