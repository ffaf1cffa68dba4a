/*
 * Measures what a camera state shows and blends two states.
 */
#include "platform/cameras/camera_state.h"

namespace Platform {

Vec2 CameraState::halfView() const {
    // In perspective the picture plane is z = 0: from z -1000 at 48.5 degrees, half the height is
    // about 450.
    const float height = orthographic ? orthographicSize : std::abs(position.z) * std::tan(Radians(fieldOfView) / 2);
    return {height * aspect, height};
}

CameraState Lerp(const CameraState& from, const CameraState& to, float t) {
    // Copying `to` first means that `orthographic` and `aspect` come from it unblended.
    CameraState state = to;
    state.position = Lerp(from.position, to.position, t);
    state.rotation = Slerp(from.rotation, to.rotation, t);
    state.orthographicSize = Lerp(from.orthographicSize, to.orthographicSize, t);
    state.fieldOfView = Lerp(from.fieldOfView, to.fieldOfView, t);
    return state;
}

}  // namespace Platform
