#pragma once

#include "framework/core/prelude.h"

namespace Platform {
class Camera;
}

namespace Tarnwick::BGScroll {

/// One tile of an endless background. It is neither turned nor scaled.
class BGLayer : public Component {
public:
    static void Describe(Type<BGLayer>& type);

    /// Children that mark its two ends.
    Ref<Node> left;
    Ref<Node> right;

    /// 0 when an end is missing.
    float width() const;
    void PutLeftAt(Vec3 point);
    void PutRightAt(Vec3 point);
    /// Looks along x only.
    bool Visible(const Camera* cam) const;
};

}  // namespace Tarnwick::BGScroll
