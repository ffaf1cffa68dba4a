#pragma once

#include <GLES3/gl3.h>

#include "platform/render/bitmap.h"

namespace Platform::PixelOrder {

/// Software rasterizers keep their fastest paths for pictures and framebuffers laid out blue first, as a window's
/// pixels are. Where the device takes that order, textures and offscreen pictures are kept in it. The first call
/// asks the device, so it must come from the thread that draws.
bool BlueFirst();

/// The format and internal format of a texture in the device's order.
GLenum Format();
GLint InternalFormat();

/// Gives the bound texture room for a picture of that size in the device's order, read smoothly and clamped at its
/// edges: a picture to draw into or copy the screen into.
void MakeRoomForPicture(int width, int height);

/// From our order to blue first, or back.
void SwapRedAndBlue(Bitmap& pixels);

}  // namespace Platform::PixelOrder
