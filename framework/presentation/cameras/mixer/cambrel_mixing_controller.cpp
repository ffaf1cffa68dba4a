/*
 * Moves the weights of a mixing camera toward one goal shot. `ProcessFrame` only records the cue's
 * blend and goal; `OnLateFrame` then does the work, setting the drift and stepping each child's
 * weight from its present value. The blend stays after its cue has ended, so the weights go on
 * toward the goal until another cue replaces it.
 */
#include "framework/presentation/cameras/mixer/cambrel_mixing_controller.h"

#include "framework/presentation/cameras/mixer/cambrel_mixer_track.h"
#include "platform/cameras/camera_brain.h"
#include "platform/cameras/mixing_camera.h"
#include "platform/cameras/noise_profile.h"
#include "platform/scene/type.h"

namespace Tarnwick::Timeline::CambrelMixer {

PLATFORM_TYPE(CambrelMixingController, Component);

void CambrelMixingController::Describe(Platform::Type<CambrelMixingController>& type) {
    type.Field("mixingCamera", &CambrelMixingController::mixingCamera)
        .Field("noise", &CambrelMixingController::noise)
        .Field("cambrelCameraOffset", &CambrelMixingController::cambrelCameraOffset);
}

/// Shows every shot for a moment as the level starts, so that none is drawn for the first time in a blend.
Routine CambrelMixingController::WarmUp() {
    constexpr float kGlance = 0.1f;
    const auto cameras = mixingCamera->childCameras();
    const std::vector<Ref<VirtualCamera>> shots(cameras.begin(), cameras.end());
    co_await Seconds(kGlance);
    // Three shots take 0.4 seconds: the first wait and then 0.1 for each.
    for (const auto& shot : shots) {
        CameraBrain::setSolo(shot);
        co_await Seconds(kGlance);
    }
    // Without this the last shot would stay solo.
    CameraBrain::setSolo(nullptr);
}

void CambrelMixingController::ProcessFrame(const CambrelMixerBehaviour& cue) {
    // Taken before the goal is compared, so a cue without a new goal still changes the kind. The
    // duration restarts for a new goal only; otherwise a cue that is passed in every frame would
    // hold its blend at the start.
    blend = cue.blend;
    if (!cue.goalCamera || cue.goalCamera == activeCam_) return;
    activeCam_ = cue.goalCamera;
    duration = Utils::Duration(blend->time);
}

void CambrelMixingController::OnLateFrame() {
    if (!blend) return;
    if (noise) cambrelCameraOffset->offset = noise->Sample(Time::now());
    if (!activeCam_) return;
    int index = 0;
    for (const VirtualCamera* camera : mixingCamera->childCameras()) {
        // The index counts children in their order, which has to match that of the weights.
        mixingCamera->SetWeight(index, Blended(mixingCamera->GetWeight(index), camera == activeCam_));
        ++index;
    }
}

float CambrelMixingController::Blended(float weight, bool isGoal) const {
    // Covers a part of the remaining distance per frame and ignores `duration`: with springiness 3
    // and a frame of 0.02 seconds, a goal at 0.5 goes to 0.53.
    if (blend->type == Type::Lerp) return Lerp(weight, isGoal ? 1.0f : 0.0f, blend->springiness * Time::delta());
    const float progress = duration.f();
    const float share = blend->type == Type::Curve ? blend->curve.Evaluate(progress) : SmoothStep(0, 1, progress);
    // With `SmoothStep` at progress 0.25 the share is about 0.16, so a goal at 0.5 stays there; at
    // 0.75 it rises to about 0.84 and the others are held to 0.16 at most.
    return isGoal ? std::max(weight, share) : std::min(weight, 1 - share);
}

}  // namespace Tarnwick::Timeline::CambrelMixer
