#pragma once

#include "platform/math/vector.h"

namespace Platform {

/// What a virtual camera wants the real one to show.
struct CameraState {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float orthographicSize = 0;  ///< half the height of the view
    float fieldOfView = 0;       ///< vertical, in degrees

    // The real camera's own; virtual cameras only read them.
    bool orthographic = true;
    float aspect = 1;

    /// Half the width and height of what is seen of the picture plane.
    Vec2 halfView() const;
};

CameraState Lerp(const CameraState& from, const CameraState& to, float t);

}  // namespace Platform
