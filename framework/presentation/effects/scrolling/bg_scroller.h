#pragma once

#include <vector>

#include "framework/presentation/effects/scrolling/bg_layer.h"

namespace Tarnwick::BGScroll {

/// Moves a background with the camera at a parallax ratio, and lays its tiles side by side ahead of the view.
class BGScroller : public Component {
public:
    static void Describe(Type<BGScroller>& type);

    Ref<Camera> cam;
    /// The tile whose width all have. Unset: the first.
    Ref<BGLayer> bgLayer;
    std::vector<Ref<BGLayer>> bgLayers;
    /// How many tiles repeat. 0: each is used once; -1: always the first.
    int bgAmount = 2;
    /// How near the screen's right edge may come to a tile's end before the next one is laid.
    float screenXToDuplicate = 100;
    Vec3 scrollPerSecond;
    /// From the first tile's left end to this node.
    Vec3 originalOffsetLeft;
    /// This node's local position when the camera is at `originalCameraPoistion`.
    Vec3 originalPosition;
    Vec3 originalCameraPoistion;
    /// 0 stays, 1 moves with the camera.
    float moveRatio = 0;
    float yMoveRatio = 1;

    /// The drift so far.
    Vec3 scroll;

    void SetCameraOriginal();
    void SetOriginalPosition();

    Vec3 camDelta() const;
    float screenRight() const;
    float screenLeft() const;
    /// The whole tile widths that the camera has travelled beyond the background.
    int progressiveLayerIndex() const;
    int layerIndex() const { return Wrap(progressiveLayerIndex()); }
    /// Null when the tiles have run out.
    BGLayer* activeLayer() const { return TileFor(progressiveLayerIndex()); }
    Vec3 OffsetForLayerIndex(int index) const;

protected:
    void OnLateFrame() override;

private:
    float tileWidth() const;
    int Wrap(int index) const;
    BGLayer* TileFor(int index) const;
    void Follow();
    void LayTiles();
};

}  // namespace Tarnwick::BGScroll
