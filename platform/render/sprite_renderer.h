#pragma once

#include <optional>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace Platform {

/// Draws a sprite with its pivot on the node. With a `size` or `fillView` and no sprite it draws its plain colour.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Asset<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;
    /// Stretches the sprite to this size, centred on the node.
    std::optional<Vec2> size;
    /// Shifts the sprite to where it was drawn on its sheet, with the node as the sheet's origin.
    bool inPlace = false;
    /// Covers the whole view of every camera that shows the node's layer, wherever the node is. The sprite keeps its
    /// shape and loses what sticks out.
    bool fillView = false;

    bool IsSeenBy(const Camera& camera) const override;
    void Draw(DrawList& list) override;
    Rect localRect() const override;

private:
    const Sprite* picture() const;
    /// Before flipping.
    Rect area() const;
    Vec2 flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }
    /// In the space of `Camera::frontOfView`.
    Rect areaOver(const Camera& camera) const;
};

}  // namespace Platform
