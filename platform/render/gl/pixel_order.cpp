/*
 * Chooses between blue-first and red-first pixels by asking the device for an extension, and gives
 * textures room in that order.
 */
#include "platform/render/gl/pixel_order.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Platform::PixelOrder {
namespace {

constexpr GLenum kBgra = 0x80E1;  // GL_BGRA_EXT

bool Supported() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name && std::string_view(name) == "GL_EXT_texture_format_BGRA8888") return true;
    }
    return false;
}

}  // namespace

bool BlueFirst() {
    // Asked once and then remembered, so the context must be current at the first call.
    static const bool blueFirst = Supported();
    return blueFirst;
}

GLenum Format() {
    return BlueFirst() ? kBgra : GL_RGBA;
}

// The extension wants the same unsized name as format and internal format, hence no sized variant
// for blue first.
GLint InternalFormat() {
    return BlueFirst() ? static_cast<GLint>(kBgra) : GL_RGBA8;
}

void MakeRoomForPicture(int width, int height) {
    // The default filter expects smaller copies, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, InternalFormat(), width, height, 0, Format(), GL_UNSIGNED_BYTE, nullptr);
}

void SwapRedAndBlue(Bitmap& pixels) {
    std::ranges::for_each(pixels.pixels, [](Pixel& pixel) { std::swap(pixel.r, pixel.b); });
}

}  // namespace Platform::PixelOrder
