#include "platform/render/gl/render_target.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "platform/render/gl/pixel_order.h"

namespace Platform {

RenderTarget::RenderTarget(int width, int height)
    : width(width),
      height(height),
      texture_(glGenTextures, glDeleteTextures),
      framebuffer_(glGenFramebuffers, glDeleteFramebuffers) {
    glBindTexture(GL_TEXTURE_2D, texture());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    // Drawn into in the window's order where the device can, so that the same fast paths apply.
    PixelOrder::MakeRoomForPicture(width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
}

Bitmap RenderTarget::Read() const {
    Bitmap picture(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL gives the bottom row first.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + width, &picture.at(0, height - 1 - y));
    }
    for (Pixel& pixel : picture.pixels) pixel.a = UINT8_MAX;
    return picture;
}

}  // namespace Platform
