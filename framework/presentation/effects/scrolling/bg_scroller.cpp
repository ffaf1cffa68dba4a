/*
 * Moves the background node after the camera, then lays the active tile and, when needed, the one
 * to its right. Tile positions are worked out from the node's position, so Follow must run before
 * LayTiles. A growing index counts tile widths travelled, and Wrap maps it to the few tiles that
 * are reused.
 */
#include "framework/presentation/effects/scrolling/bg_scroller.h"

#include "platform/core/application.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Tarnwick::BGScroll {

PLATFORM_TYPE(BGScroller, Component);

void BGScroller::Describe(Type<BGScroller>& type) {
    type.Field("cam", &BGScroller::cam)
        .Field("bgLayer", &BGScroller::bgLayer)
        .Field("bgLayers", &BGScroller::bgLayers)
        .Field("bgAmount", &BGScroller::bgAmount)
        .Field("screenXToDuplicate", &BGScroller::screenXToDuplicate)
        .Field("scrollPerSecond", &BGScroller::scrollPerSecond)
        .Field("originalOffsetLeft", &BGScroller::originalOffsetLeft)
        .Field("originalPosition", &BGScroller::originalPosition)
        .Field("originalCameraPoistion", &BGScroller::originalCameraPoistion)
        .Field("moveRatio", &BGScroller::moveRatio)
        .Field("yMoveRatio", &BGScroller::yMoveRatio)
        .Operation("SetCameraOriginal", &BGScroller::SetCameraOriginal)
        .Operation("SetOriginalPosition", &BGScroller::SetOriginalPosition);
}

void BGScroller::SetCameraOriginal() {
    originalCameraPoistion = cam->node().position();
}

void BGScroller::SetOriginalPosition() {
    originalPosition = node().localPosition();
}

Vec3 BGScroller::camDelta() const {
    return cam ? cam->node().position() - originalCameraPoistion : Vec3();
}

float BGScroller::screenRight() const {
    return cam ? cam->ViewportToWorldPoint({1, 0, 0}).x : 0;
}

float BGScroller::screenLeft() const {
    return cam->ViewportToWorldPoint({0, 0, 0}).x;
}

int BGScroller::progressiveLayerIndex() const {
    if (bgLayers.empty() || tileWidth() == 0) return 0;
    // The background's own movement is taken off. With tiles 100 wide, a camera that moved 500 and
    // a background that followed by 250, 250 remain and the index is 2. Left of the start it stays
    // 0.
    const float travelled = camDelta().x - (node().localPosition().x - originalPosition.x);
    return std::max(0, FloorToInt(travelled / tileWidth()));
}

Vec3 BGScroller::OffsetForLayerIndex(int index) const {
    return {tileWidth() * static_cast<float>(index), 0, 0};
}

void BGScroller::OnLateFrame() {
    if (Application::current().isPlaying) scroll += scrollPerSecond * Time::delta();
    // With neither ratio nor drift the node is left where it is, and the tiles are still laid.
    if (moveRatio != 0 || scrollPerSecond != Vec3()) Follow();
    LayTiles();
}

float BGScroller::tileWidth() const {
    // Falls back to tile 0, not to the active tile, because finding the active one needs this
    // width.
    const BGLayer* tile = bgLayer ? bgLayer.get() : TileFor(0);
    return tile ? tile->width() : 0;
}

int BGScroller::Wrap(int index) const {
    // Any number modulo -1 is 0.
    return bgAmount == 0 ? index : index % bgAmount;
}

BGLayer* BGScroller::TileFor(int index) const {
    return Wrap(index) < std::ssize(bgLayers) ? bgLayers[Wrap(index)].get() : nullptr;
}

// The drift is scaled by the ratio as well, so a background that does not follow does not drift.
void BGScroller::Follow() {
    // The y ratio multiplies the common one: a camera move of (10, 4, 0) with both at 0.5 and no
    // drift shifts the node by (5, 1, 0).
    node().setLocalPosition(originalPosition + (camDelta() * Vec3(1, yMoveRatio, 1) + scroll) * moveRatio);
}

void BGScroller::LayTiles() {
    const int index = progressiveLayerIndex();
    BGLayer* active = TileFor(index);
    if (!active) return;
    // The left end of tile 0 in the world, from which each index counts.
    const Vec3 start = node().position() - originalOffsetLeft;
    active->PutLeftAt(start + OffsetForLayerIndex(index));

    // With the tile's end at 900 and a margin of 100, the next is laid once the screen's right
    // edge passes 800.
    if (screenRight() <= active->right->position().x - screenXToDuplicate) return;
    BGLayer* next = TileFor(index + 1);
    // A tile still in view is not moved, as it would vanish before the player's eyes. With a
    // bgAmount of 1, next is the active tile itself.
    if (next && !next->Visible(cam)) next->PutLeftAt(start + OffsetForLayerIndex(index + 1));
}

}  // namespace Tarnwick::BGScroll
