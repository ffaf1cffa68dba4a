/*
 * Each late frame a brain updates the virtual cameras of its channel, picks one by priority and
 * writes its state to the real camera on its own node. When the pick changes, `BlendTo` freezes
 * the last picture in `blendFrom`, and `shown` moves from there to the new camera's state, which
 * itself keeps moving. A solo camera, shared by all brains through the engine, replaces only what
 * is applied, so the blend runs on beneath it.
 */
#include "platform/cameras/camera_brain.h"

#include "platform/cameras/impulse.h"
#include "platform/cameras/mixing_camera.h"
#include "platform/render/camera.h"
#include "platform/scene/roster.h"
#include "platform/scene/type.h"
#include "platform/time/time.h"

namespace Platform {

PLATFORM_TYPE(CameraBrain, Component);

namespace {

struct Solo {
    Ref<VirtualCamera> camera;
};

/// A mixer updates and shows its children itself.
bool IsMixed(const VirtualCamera& camera) {
    const Node* parent = camera.node().parent();
    return parent && parent->Get<MixingCamera>();
}

CameraState StateOf(const Camera& camera) {
    return {.position = camera.node().position(),
            .rotation = camera.node().rotation(),
            .orthographicSize = camera.orthographicSize,
            .fieldOfView = camera.fieldOfView,
            .orthographic = camera.orthographic,
            .aspect = camera.aspect()};
}

}  // namespace

void CameraBrain::Describe(Type<CameraBrain>& type) {
    type.Field("channel", &CameraBrain::channel)
        .Field("blendTime", &CameraBrain::blendTime)
        .Field("impulseChannels", &CameraBrain::impulseChannels);
}

void CameraBrain::setSolo(VirtualCamera* camera) {
    Engine::Get<Solo>().camera = camera;
}

VirtualCamera* CameraBrain::solo() {
    return Engine::Get<Solo>().camera;
}

void CameraBrain::OnEnable() {
    liveCamera_ = nullptr;
}

void CameraBrain::OnLateFrame() {
    Camera* camera = node().Get<Camera>();
    VirtualCamera* best = camera ? UpdateCameras(StateOf(*camera)) : nullptr;
    // With nothing to show, the real camera stays as it is and a running blend waits.
    if (!best) return;
    if (best != liveCamera_) BlendTo(*best);

    blendLeft = std::max(0.0f, blendLeft - Time::delta());
    // The blend runs backwards, from 1 to 0: with a `blendTime` of 1 and 0.25 left, about 16% of
    // the old picture remains. The test for time left also avoids dividing by a zero `blendTime`.
    shown = blendLeft > 0 ? Lerp(best->state(), blendFrom, SmoothStep(0, 1, blendLeft / blendTime)) : best->state();
    const VirtualCamera* alone = solo();
    Apply(*camera, alone && alone->activeAndEnabled() && alone->channel == channel ? alone->state() : shown);
}

/// Answers the one to show.
VirtualCamera* CameraBrain::UpdateCameras(const CameraState& output) const {
    VirtualCamera* best = nullptr;
    Roster<VirtualCamera>::ForEach([&](VirtualCamera& camera) {
        if (camera.channel != channel || IsMixed(camera)) return;
        camera.Update(output, Time::delta());
        // With `>=`, the later of two equals in the roster wins.
        if (!best || camera.priority >= best->priority) best = &camera;
    });
    return best;
}

/// The first camera since the brain was enabled is cut to.
void CameraBrain::BlendTo(VirtualCamera& camera) {
    // This may be halfway through another blend; starting from `shown` avoids a jump.
    blendFrom = shown;
    blendLeft = liveCamera_ ? blendTime : 0;
    camera.OnTakeOver(std::exchange(liveCamera_, &camera));
}

void CameraBrain::Apply(Camera& camera, const CameraState& state) {
    // The shake goes to the node but not into `shown`, so blends don't carry it.
    node().setPosition(state.position + ImpulseOffsetAt(state.position, impulseChannels));
    node().setRotation(state.rotation);
    camera.orthographicSize = state.orthographicSize;
    camera.fieldOfView = state.fieldOfView;
}

}  // namespace Platform
