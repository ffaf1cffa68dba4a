#include "platform/render/texture.h"

namespace Platform {

Texture::Texture(Bitmap pixels) : width_(pixels.width), height_(pixels.height), pixels(std::move(pixels)) {}

Texture::Texture(int width, int height, Loader loader, bool shownSmaller)
    : width_(width), height_(height), loader(std::move(loader)), shownSmaller_(shownSmaller) {}

Bitmap& Texture::Edit() {
    ++*revision;
    return pixels;
}

}  // namespace Platform
