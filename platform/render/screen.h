#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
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

/// The picture's, in pixels. It is the whole window unless the window's shape is outside the shapes kept, and then the
/// largest part of it that has the nearest shape kept, in the middle, with bars round it. Screen points are pixels from
/// the picture's bottom left. They change only at the start of a frame, by `SetMode` or by `KeepShapes`.
int width();
int height();
Vec2 size();
float aspect();
/// Where the picture lies in the window, in pixels from the window's bottom left.
Rect picture();
/// Turns a position in SDL's window coordinates, which start top left and may not be pixels, into a screen point. A
/// point on a bar lies outside the picture.
Vec2 FromWindowPoint(Vec2 point);
/// Whether a screen point is in the picture, and not on a bar.
bool InPicture(Vec2 point);

/// Keeps the picture's shape, width over height, from `narrowest` to `widest`: the shapes that the game is composed
/// for. The bars beside it are painted `bars`.
void KeepShapes(float narrowest, float widest, Color bars);

/// The window's size and the display's refresh rate.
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
