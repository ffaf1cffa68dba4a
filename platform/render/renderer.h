#pragma once

#include "platform/math/geometry.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Platform {

class Camera;
class DrawList;

/// Something that cameras draw while it is enabled. They draw by layer, then order, then from far to near, then as the
/// nodes were made. A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    int sortingLayer = 0;
    int sortingOrder = 0;  ///< `order` in a scene
    /// The tint, which the subclass applies.
    Color color;
    Material material;

    void setAlpha(float alpha) { color.a = alpha; }

    /// In the world. Valid also while the node is inactive.
    virtual Bounds bounds() const;
    /// Enabled, and inside the view of a camera that shows it. Needs no picture to have been drawn.
    bool isVisible() const;

    /// By default: the camera's mask has the node's layer, and `bounds()` reach into its view.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// Runs only when a picture is made, so it must change nothing that the game can notice.
    virtual void Draw(DrawList& list) = 0;

protected:
    /// In the node's own space.
    virtual Rect localRect() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
