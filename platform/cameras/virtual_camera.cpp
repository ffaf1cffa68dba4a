/*
 * Works out where a virtual camera stands and how much it shows. `Update` starts from the real
 * camera's state, lets `Frame` compose the shot, runs the Shake and Finish extensions and only
 * then stores the result for `state()`. The lag lives in `framed`, the smoothed place of the
 * subject: `TrackSubject` moves it on, `Snap` empties it and `OnTargetWarped` shifts it. Joining
 * the roster while enabled is what lets a `CameraBrain` find the camera.
 */
#include "platform/cameras/virtual_camera.h"

#include "platform/scene/roster.h"
#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(HardLockToTarget, Component);
PLATFORM_TYPE(VirtualCamera, Component);

namespace {

/// The part of the way that is left when the damping time has passed.
constexpr float kLagLeft = 0.01f;

float Damped(float from, float to, float damping, float seconds) {
    // The power gives the share of the gap still left, so the result doesn't depend on the frame
    // rate: with a damping of 0.5, a step of 0.25 seconds leaves a tenth, and a second one a
    // hundredth, just as a single step of 0.5 would.
    return damping > 0 ? Lerp(to, from, std::pow(kLagLeft, seconds / damping)) : to;
}

}  // namespace

void HardLockToTarget::Describe(Type<HardLockToTarget>& type) {
    type.Field("damping", &HardLockToTarget::damping).ShortForm("damping");
}

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority)
        .Field("channel", &VirtualCamera::channel)
        .Field("size", &VirtualCamera::orthographicSize)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("distance", &VirtualCamera::distance)
        .Field("dolly", &VirtualCamera::dolly)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("damping", &VirtualCamera::damping)
        .Field("screenPosition", &VirtualCamera::screenPosition)
        .Field("limits", &VirtualCamera::limits)
        .ShortForm("size");
}

void VirtualCamera::OnEnable() {
    Roster<VirtualCamera>::Join(*this);
    Snap();
}

void VirtualCamera::OnDisable() {
    Roster<VirtualCamera>::Leave(*this);
}

void VirtualCamera::OnTargetWarped(const Node& target, Vec3 delta) {
    // While `framed` is empty there is no lag to keep, as the next update starts at the subject
    // anyway.
    if (framed && follow == &target) *framed += delta;
}

void VirtualCamera::Update(const CameraState& output, float seconds) {
    // The copy brings along `orthographic` and `aspect`, which `halfView` needs and `Frame` does
    // not set.
    CameraState state = output;
    Frame(state, seconds);
    RunExtensions(CameraStage::Shake, state, seconds);
    RunExtensions(CameraStage::Finish, state, seconds);
    state_ = state;
}

void VirtualCamera::Frame(CameraState& state, float seconds) {
    state.rotation = node().rotation();
    if (const auto* lock = node().Get<HardLockToTarget>(); lock && lock->enabled()) {
        state.position = TrackSubject(Vec3(lock->damping), seconds);
    } else {
        state.position = TrackSubject(damping, seconds) - node().forward() * distance;
    }
    state.fieldOfView = fieldOfView;
    state.orthographicSize = orthographicSize;
    // From z -1000 at 48.5 degrees this gives about 450, and from -500 about 225. It comes before
    // the extensions, so they can still change the size.
    if (dolly) state.orthographicSize = std::abs(state.position.z) * std::tan(Radians(fieldOfView) / 2);
    RunExtensions(CameraStage::Place, state, seconds);
    RunExtensions(CameraStage::Aim, state, seconds);

    // These two depend on the size of the view, which the extensions may have changed.
    state.position += state.rotation * Vec3((1.0f - 2.0f * screenPosition) * state.halfView(), 0);
    // Comes after the shift for `screenPosition`, so the limits win when both can't be met.
    KeepWithinLimits(state);
}

void VirtualCamera::RunExtensions(CameraStage stage, CameraState& state, float seconds) {
    for (CameraExtension* extension : node().GetAll<CameraExtension>()) {
        if (extension->enabled()) extension->AfterStage(*this, stage, state, seconds);
    }
}

Vec3 VirtualCamera::TrackSubject(Vec3 lag, float seconds) {
    // `followOffset` counts only with a node to follow.
    const Vec3 subject = follow ? follow->position() + followOffset : node().position();
    // Starting at the subject leaves no gap to close, so the first update after a `Snap` has no
    // lag.
    if (!framed) framed = subject;
    for (int axis = 0; axis < 3; ++axis) {
        (*framed)[axis] = Damped((*framed)[axis], subject[axis], lag[axis], seconds);
    }
    return *framed;
}

void VirtualCamera::KeepWithinLimits(CameraState& state) const {
    if (!limits) return;
    for (int axis = 0; axis < 2; ++axis) {
        const float center = limits->center()[axis];
        // The room to move either side of the centre: limits 2000 wide and a half view of 800
        // leave 200. A view larger than the limits would give a negative value; 0 holds it at the
        // centre and keeps the bounds of `std::clamp` in order.
        const float play = std::max(0.0f, limits->size()[axis] / 2 - state.halfView()[axis]);
        state.position[axis] = std::clamp(state.position[axis], center - play, center + play);
    }
}

}  // namespace Platform
