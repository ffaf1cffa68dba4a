/*
 * Blends the virtual cameras on child nodes into a single state. `CameraBrain` skips those
 * children, so `Frame` updates them here and then folds together the states of those that have
 * weight. Updates and warps go to all of `childCameras()`, while weights are matched by position
 * in `mixedCameras()`, which a subclass may narrow.
 */
#include "platform/cameras/mixing_camera.h"

#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(MixingCamera, VirtualCamera);

void MixingCamera::Describe(Type<MixingCamera>& type) {
    type.Field("weights", &MixingCamera::weights).Operation("CutTo", [](MixingCamera& mixer, VirtualCamera* camera) {
        mixer.CutTo(camera);
    });
}

std::vector<VirtualCamera*> MixingCamera::childCameras() const {
    std::vector<VirtualCamera*> cameras;
    for (const Node* child : node().children()) {
        // Children without a virtual camera take no index: if only the first and third child have
        // one, the third uses weight 1.
        if (auto* camera = child->Get<VirtualCamera>()) cameras.push_back(camera);
    }
    return cameras;
}

std::vector<VirtualCamera*> MixingCamera::mixedCameras() const {
    return childCameras();
}

float MixingCamera::GetWeight(int index) const {
    return index >= 0 && index < std::ssize(weights) ? weights[index] : 0;
}

void MixingCamera::SetWeight(int index, float weight) {
    if (index < 0) return;
    // The gap is filled with zeros: setting index 3 on a single weight leaves 1 and 2 at 0.
    if (index >= std::ssize(weights)) weights.resize(index + 1);
    weights[index] = weight;
}

void MixingCamera::CutTo(const VirtualCamera* camera) {
    int index = 0;
    // With null, or a camera that isn't mixed, all these weights become 0 and `Frame` falls back
    // to a plain camera.
    for (const VirtualCamera* child : mixedCameras()) SetWeight(index++, child == camera ? 1 : 0);
}

bool MixingCamera::IsLiveChild(const VirtualCamera* camera) const {
    const auto cameras = mixedCameras();
    const auto found = std::ranges::find(cameras, camera);
    if (found == cameras.end()) return false;
    return camera->activeAndEnabled() && GetWeight(static_cast<int>(found - cameras.begin())) > kLeastWeight;
}

void MixingCamera::OnTargetWarped(const Node& target, Vec3 delta) {
    for (VirtualCamera* child : childCameras()) child->OnTargetWarped(target, delta);
}

void MixingCamera::OnTakeOver(const VirtualCamera* previous) {
    for (VirtualCamera* child : childCameras()) {
        if (IsLiveChild(child)) child->OnTakeOver(previous);
    }
}

void MixingCamera::Frame(CameraState& state, float seconds) {
    // Children without weight keep up too, so that a blend never starts from where their subject once was.
    for (VirtualCamera* child : childCameras()) {
        if (child->activeAndEnabled()) child->Update(state, seconds);
    }
    liveChild_ = nullptr;
    float total = 0;
    float heaviest = 0;
    int index = 0;
    for (VirtualCamera* child : mixedCameras()) {
        // The index moves on before the test below, so a skipped child still uses up its weight.
        const float weight = GetWeight(index++);
        if (weight <= kLeastWeight || !child->activeAndEnabled()) continue;
        // A running weighted mean: for weights 1, 1 and 2 the steps are 1/2 and then 2/4, which
        // leaves shares of 1/4, 1/4 and 1/2.
        state = total > 0 ? Lerp(state, child->state(), weight / (total + weight)) : child->state();
        total += weight;
        // Among equal weights the first child stays the live one.
        if (weight > heaviest) liveChild_ = child;
        heaviest = std::max(heaviest, weight);
    }
    // Only in this case do the mixer's own subject, limits and Place and Aim extensions count;
    // Shake and Finish run either way, from `Update`.
    if (!liveChild_) VirtualCamera::Frame(state, seconds);
}

}  // namespace Platform
