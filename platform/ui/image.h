#pragma once

#include "platform/assets/asset.h"
#include "platform/math/geometry.h"
#include "platform/render/material.h"
#include "platform/ui/graphic.h"

namespace Platform {

class Sprite;

/// The side from which a partly filled image grows. `Round` sweeps clockwise from the top.
PLATFORM_ENUM(FillFrom, Left, Right, Bottom, Top, Round);

/// A sprite, or with none a plain colour, spread over a rectangle.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Asset<Sprite> sprite;
    float fill = 1;  ///< The share that is drawn.
    FillFrom fillFrom = FillFrom::Left;
    float border = 0;         ///< The width of a rim that keeps its shape while the middle stretches.
    bool keepAspect = false;  ///< Fit the sprite into the rectangle instead of stretching it.
    bool invisible = false;   ///< Only there to be hit.
    Material material;

    std::optional<Vec2> naturalSize() const override;
    void Paint(DrawList& list, Color shade) override;

private:
    Rect drawnArea() const;
    void PaintSliced(DrawList& list, const Rect& area, Color shade) const;
    void PaintPart(DrawList& list, const Rect& area, const Rect& part, const Rect& source, Color shade) const;
    void PaintSweep(DrawList& list, const Rect& area, Color shade) const;
};

}  // namespace Platform
