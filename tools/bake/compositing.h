#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/bitmap.h"
#include "platform/render/sprite_file.h"

namespace Bake {

/// A pixel as four numbers from 0 to 1, and back.
inline glm::vec4 ToVector(Platform::Pixel p) {
    return glm::vec4(p.r, p.g, p.b, p.a) * (1 / 255.F);
}
Platform::Pixel ToPixel(glm::vec4 color);

/// The colour at a point between pixels; (0.5, 0.5) is the middle of the first. Outside is transparent.
glm::vec4 Sample(const Platform::Bitmap& picture, glm::vec2 point);

/// A baked sprite, read back to be drawn into other pictures.
struct BakedSprite {
    explicit BakedSprite(const std::filesystem::path& file);

    /// In units.
    glm::vec2 size() const { return glm::vec2(header.width, header.height) / header.pixelsPerUnit; }
    /// Draws it over `canvas`. `toCanvas` takes units round the pivot, y up, to the canvas's pixels.
    void DrawOn(Platform::Bitmap& canvas, const glm::mat3& toCanvas, float alpha = 1) const;

    Platform::SpriteHeader header;
    Platform::Bitmap picture;
};

}  // namespace Bake
