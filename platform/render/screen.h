#pragma once

#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/render/bitmap.h"

namespace Platform {

struct ScreenMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    /// "1920 x 1080 @ 60Hz"
    std::string ToString() const;
    auto operator<=>(const ScreenMode&) const = default;
};

/// The picture's place: the window, or in a headless run a size and nothing more.
namespace Screen {

/// In pixels. They change only at the start of a frame, or by `SetMode`.
int width();
int height();
Vec2 size();
float aspect();
/// Turns a position in SDL's window coordinates, which start top left and may not be pixels, into a screen point.
Vec2 FromWindowPoint(Vec2 point);

/// The picture's size and the display's refresh rate.
ScreenMode currentMode();
/// What the display offers, smallest first.
std::vector<ScreenMode> modes();
/// Sizes the window, or in full screen switches the display to the nearest mode. Refresh rate 0 is any.
void SetMode(ScreenMode mode, bool fullscreen);
bool fullscreen();
void setFullscreen(bool fullscreen);
int displayCount();
/// Keeps the display from dimming or sleeping.
void KeepAwake();

/// Draws the scene as it is now and reads the pixels back. A headless run starts its graphics on the first call.
/// Throws when there are none to be had.
Bitmap Capture();

}  // namespace Screen
}  // namespace Platform
