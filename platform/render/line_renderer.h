#pragma once

#include <vector>

#include "platform/math/curve.h"
#include "platform/render/renderer.h"

namespace Platform {

/// A ribbon through points, flat in the picture plane. The material's texture is stretched along it.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    std::vector<Vec3> points;
    /// Otherwise the points move with the node.
    bool worldSpace = true;
    float width = 4;  ///< in world units
    /// From the first point to the last; multiplied by `color`.
    Gradient gradient;

    Bounds bounds() const override;
    void Draw(DrawList& list) override;

private:
    std::vector<Vec3> worldPoints() const;
};

}  // namespace Platform
