/*
 * Slides a node at a steady speed and shifts it by addX when it passes minX, for an endless loop.
 */
#include "framework/presentation/effects/scrolling/simple_bg_scroller.h"

#include "platform/scene/type.h"

namespace Tarnwick::SimpleBGScroller {

PLATFORM_TYPE(SimpleBGScroller, Component);

void SimpleBGScroller::Describe(Type<SimpleBGScroller>& type) {
    type.Field("speed", &SimpleBGScroller::speed)
        .Field("minX", &SimpleBGScroller::minX)
        .Field("addX", &SimpleBGScroller::addX);
}

void SimpleBGScroller::OnFrame() {
    Vec3 position = node().localPosition() + speed * Time::delta();
    // Adding keeps the overshoot: with minX -20 and addX 40, -20.5 becomes 19.5.
    if (position.x < minX) position.x += addX;
    node().setLocalPosition(position);
}

}  // namespace Tarnwick::SimpleBGScroller
