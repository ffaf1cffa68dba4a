#pragma once

#include <optional>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/math/geometry.h"
#include "platform/math/triangulation.h"

namespace Platform {
class VirtualCamera;
}

namespace Tarnwick::Utils {

/// A camera marker: the framing that is wanted while a character stands in its rectangle.
class CamWeight : public Component {
public:
    static void Describe(Type<CamWeight>& type);

    Ref<VirtualCamera> virtualCamera;  ///< the node's own unless set
    Vec3 offset{0};
    Vec2 extents{200, 200};
    Ref<Node> test;

    float ortho() const;
    Vec3 position() const { return node().position() + offset; }
    Rect rect() const { return Rect::FromCenter(position(), extents * 2.0f); }

    /// Logs whether `test` lies in the rectangle.
    void InRect() const;

protected:
    void OnLoaded() override;
};

/// The zoom and depth wanted anywhere between a level's camera markers.
class CamWeightsField : public Component {
public:
    struct FieldPoint {
        Ref<CamWeight> camWeight;
        Vec3 position{0};  ///< as it was when the field was built
    };

    struct CamPoint {
        CamWeight* camWeight = nullptr;  ///< the marker whose rectangle holds the point, if any
        Vec3 position{0};
        float ortho = 0;
        float z = 0;
        bool isIn = false;
    };

    static void Describe(Type<CamWeightsField>& type);

    Ref<Node> markersRoot;  ///< its own node unless set

    bool ready() const { return fieldPoints.size() > 1; }
    /// None outside the field.
    std::optional<CamPoint> GetPoint(Vec3 point) const;

protected:
    void OnCreate() override;

private:
    std::vector<FieldPoint> fieldPoints;
    Triangulation mesh;
};

}  // namespace Tarnwick::Utils
