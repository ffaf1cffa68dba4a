#pragma once

#include <algorithm>

#include "platform/math/geometry.h"

namespace Platform {

/// Where an area of the screen lies on the device, in whole pixels, as viewports and scissors take it. Neighbours work
/// their shared edge out from the same pixel.
struct DeviceArea {
    int x = 0, y = 0, width = 0, height = 0;

    static DeviceArea Of(const Rect& area) {
        const int x = RoundToInt(area.x);
        const int y = RoundToInt(area.y);
        return {x, y, std::max(0, RoundToInt(area.max().x) - x), std::max(0, RoundToInt(area.max().y) - y)};
    }
    Vec2 size() const { return {width, height}; }
};

}  // namespace Platform
