/*
 * Draws a baked sprite by going over the canvas pixels it may cover and looking up, through the
 * inverse placement, which point of the picture lands on each. The blend takes colours as already
 * multiplied by their alpha.
 */
#include "tools/bake/compositing.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "tools/bake/geometry.h"

namespace Bake {

using Platform::Bitmap;
using Platform::Pixel;

Pixel ToPixel(glm::vec4 color) {
    // Adding a half makes the cut to whole bytes round to the nearest.
    const glm::vec<4, std::uint8_t> bytes(glm::clamp(color, 0.F, 1.F) * 255.F + 0.5F);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

glm::vec4 Sample(const Bitmap& picture, glm::vec2 point) {
    // Pixel middles lie at halves: x = 1 gives corner 0 and share 0.5, an even mix of the first
    // two columns.
    const glm::vec2 corner = glm::floor(point - 0.5F);
    const glm::vec2 share = point - 0.5F - corner;
    const auto read = [&](int right, int down) {
        const int x = static_cast<int>(corner.x) + right;
        const int y = static_cast<int>(corner.y) + down;
        const bool inside = x >= 0 && y >= 0 && x < picture.width && y < picture.height;
        return inside ? ToVector(picture.at(x, y)) : glm::vec4(0);
    };
    return glm::mix(glm::mix(read(0, 0), read(1, 0), share.x), glm::mix(read(0, 1), read(1, 1), share.x), share.y);
}

BakedSprite::BakedSprite(const std::filesystem::path& file)
    : header(Platform::SpriteFile::ReadHeader(file)), picture(Platform::SpriteFile::ReadPixels(file)) {}

void BakedSprite::DrawOn(Bitmap& canvas, const glm::mat3& toCanvas, float alpha) const {
    // Read from the right: picture pixels become units with y turned up, are moved to their place
    // round the pivot, and then go to the canvas.
    const glm::mat3 placement =
        toCanvas * Translation({header.left, header.top}) * Scaling(glm::vec2(1, -1) / header.pixelsPerUnit);
    // A placement squashed flat has no inverse.
    if (alpha <= 0 || glm::determinant(placement) == 0) return;

    const glm::mat3 toPicture = glm::inverse(placement);
    const Box covered = Box{{0, 0}, {picture.width, picture.height}}.Transformed(placement);
    const glm::vec2 canvasSize(canvas.width, canvas.height);
    // Clamping keeps the loops on the canvas, and empty for a sprite wholly outside.
    const glm::ivec2 from(glm::clamp(glm::floor(covered.min), glm::vec2(0), canvasSize));
    const glm::ivec2 to(glm::clamp(glm::ceil(covered.max), glm::vec2(0), canvasSize));
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const glm::vec4 ink = Sample(picture, Apply(toPicture, glm::vec2(x, y) + 0.5F)) * alpha;
            if (ink.a > 0) canvas.at(x, y) = ToPixel(ink + ToVector(canvas.at(x, y)) * (1 - ink.a));
        }
    }
}

}  // namespace Bake
