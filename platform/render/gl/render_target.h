#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/gl/gl_name.h"

namespace Platform {

/// A texture to draw into.
class RenderTarget {
public:
    RenderTarget(int width, int height);

    unsigned framebuffer() const { return framebuffer_.get(); }
    unsigned texture() const { return texture_.get(); }
    bool HasSize(int otherWidth, int otherHeight) const { return width == otherWidth && height == otherHeight; }
    /// Opaque, as a screen would show it.
    Bitmap Read() const;

private:
    int width;
    int height;
    GlName texture_;
    GlName framebuffer_;
};

}  // namespace Platform
