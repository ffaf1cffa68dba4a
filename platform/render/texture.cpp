#include "platform/render/texture.h"

namespace Platform {

Texture::Texture(Bitmap pixels) : width_(pixels.width), height_(pixels.height), pixels(std::move(pixels)) {}

Texture::Texture(int width, int height, Loader loader) : width_(width), height_(height), loader(std::move(loader)) {}

Bitmap& Texture::Edit() {
    ++*revision;
    return pixels;
}

}  // namespace Platform
