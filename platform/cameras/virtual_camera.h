#pragma once

#include <optional>

#include "platform/cameras/camera_extension.h"
#include "platform/cameras/camera_state.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace Platform {

/// Beside a `VirtualCamera`: the camera stands on what it follows itself, not `distance` before it, and catches up
/// over `damping` seconds on every axis in place of the camera's own damping.
class HardLockToTarget : public Component {
public:
    static void Describe(Type<HardLockToTarget>& type);

    float damping = 0;
};

/// A shot. It frames its own node, or the one it follows; a `CameraBrain` shows it through a real camera.
class VirtualCamera : public Component {
public:
    static void Describe(Type<VirtualCamera>& type);

    int priority = 0;  ///< the highest is shown; among equals, the one enabled last
    int channel = 0;   ///< which brain shows it
    float orthographicSize = 450;
    float fieldOfView = 48.5f;  ///< at the default distance it shows what the default size does
    float distance = 1000;      ///< how far the camera stands back from what it frames
    /// Lets an orthographic camera zoom with its distance from the picture plane, as a perspective one would.
    bool dolly = false;

    Ref<Node> follow;
    Vec3 followOffset{0};
    Vec3 damping{0};             ///< seconds to catch up, for each axis
    Vec2 screenPosition{0.5f};   ///< where in the view the subject is held
    std::optional<Rect> limits;  ///< the view stays inside; where it is too large for that, centred on them

    /// As of the last update.
    const CameraState& state() const { return state_; }
    /// Works out this frame's state, for a real camera that is now as in `output`.
    void Update(const CameraState& output, float seconds);

    /// Drops the lag: the next update frames the subject exactly. Enabling the camera does so too.
    void Snap() { framed.reset(); }
    /// The target has jumped by `delta`; the camera jumps along and keeps its lag.
    virtual void OnTargetWarped(const Node& target, Vec3 delta);
    /// This camera has taken over the picture from `previous`, which may be null.
    virtual void OnTakeOver(const VirtualCamera* /*previous*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Frame(CameraState& state, float seconds);
    void RunExtensions(CameraStage stage, CameraState& state, float seconds);

private:
    Vec3 TrackSubject(Vec3 lag, float seconds);
    void KeepWithinLimits(CameraState& state) const;

    CameraState state_;
    std::optional<Vec3> framed;
};

}  // namespace Platform
