/*
 * Places a background tile by either of its end markers and tests whether it overlaps the camera's
 * view.
 */
#include "framework/presentation/effects/scrolling/bg_layer.h"

#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Tarnwick::BGScroll {

PLATFORM_TYPE(BGLayer, Component);

void BGLayer::Describe(Type<BGLayer>& type) {
    type.Field("left", &BGLayer::left)
        .Field("right", &BGLayer::right)
        .Operation("PutLeftAt", [](BGLayer& tile, const Node& place) { tile.PutLeftAt(place.position()); })
        .Operation("PutRightAt", [](BGLayer& tile, const Node& place) { tile.PutRightAt(place.position()); });
}

float BGLayer::width() const {
    return left && right ? right->position().x - left->position().x : 0;
}

void BGLayer::PutLeftAt(Vec3 point) {
    // The marker's local position serves as its world offset, which holds while nothing is turned
    // or scaled. A marker at local x -5 sent to 20 puts the node at 25.
    node().setPosition(point - left->localPosition());
}

void BGLayer::PutRightAt(Vec3 point) {
    node().setPosition(point - right->localPosition());
}

bool BGLayer::Visible(const Camera* cam) const {
    // Tiles that just touch a screen edge count as visible.
    return cam && cam->ViewportToWorldPoint({0, 0, 0}).x <= right->position().x &&
           cam->ViewportToWorldPoint({1, 0, 0}).x >= left->position().x;
}

}  // namespace Tarnwick::BGScroll
