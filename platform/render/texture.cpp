/*
 * Holds pixels in memory, with a count of their edits, or a loader that fetches them.
 */
#include "platform/render/texture.h"

#include <limits>

namespace Platform {

Texture::Texture(Bitmap pixels) : width_(pixels.width), height_(pixels.height), pixels(std::move(pixels)) {}

Bitmap Texture::Whole(const Loader& loader) {
    Bitmap whole;
    // No picture has more rows than this, so the loader hands over a single band.
    loader(std::numeric_limits<int>::max(), [&](Bitmap&& band) { whole = std::move(band); });
    return whole;
}

Texture::Texture(int width, int height, Loader loader, bool shownSmaller)
    : width_(width), height_(height), loader(std::move(loader)), shownSmaller_(shownSmaller) {}

Bitmap& Texture::Edit() {
    ++*revision;
    return pixels;
}

}  // namespace Platform
