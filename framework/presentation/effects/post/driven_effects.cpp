/*
 * Writes scene-driven values into the lens distortion of a volume's profile. The base class finds
 * the lens at creation, or failing that on the first frame, and the two derived drivers set its
 * centre or its intensity each frame. Without a lens they write nothing.
 */
#include "framework/presentation/effects/post/driven_effects.h"

#include "platform/render/post/post_layer.h"
#include "platform/scene/type.h"

namespace Tarnwick::DrivenEffects {

PLATFORM_TYPE(LensDriver, Component);
PLATFORM_TYPE(DrivenCameraEffects, LensDriver);
PLATFORM_TYPE(FishEyeAnimation, LensDriver);

void LensDriver::Describe(Type<LensDriver>& type) {
    type.Field("ppVolume", &LensDriver::ppVolume);
}

void LensDriver::OnCreate() {
    FindLens();
}

// The post camera's volume may be given the level's profile only after this was created.
void LensDriver::OnFirstFrame() {
    if (!lens) FindLens();
}

void LensDriver::FindLens() {
    const Asset<PostProfile>& profile = ppVolume->profile;
    // This points at the settings inside the profile, not at a copy, so what the drivers write
    // shows wherever that profile is used.
    if (profile && profile->lensDistortion) lens = Asset<LensDistortion>(profile, &*profile->lensDistortion);
}

void DrivenCameraEffects::Describe(Type<DrivenCameraEffects>& type) {
    type.Field("sourceTransform", &DrivenCameraEffects::sourceTransform)
        .Field("minSourceX", &DrivenCameraEffects::minSourceX)
        .Field("maxSourceX", &DrivenCameraEffects::maxSourceX)
        .Field("minTarget", &DrivenCameraEffects::minTarget)
        .Field("maxTarget", &DrivenCameraEffects::maxTarget);
}

void DrivenCameraEffects::OnFrame() {
    // With a source range of 0 to 10 and the default targets, x = 2.5 gives 0.25 along and a
    // centre of 0.25.
    const float along = InverseLerp(minSourceX, maxSourceX, sourceTransform->localPosition().x);
    if (lens) lens->centerX = Lerp(minTarget, maxTarget, along);
}

void FishEyeAnimation::Describe(Type<FishEyeAnimation>& type) {
    type.Field("intensity", &FishEyeAnimation::intensity)
        .Operation("SetIntensity", [](FishEyeAnimation& animation, float value) { animation.intensity = value; });
}

void FishEyeAnimation::OnFrame() {
    if (lens) lens->intensity = intensity;
}

}  // namespace Tarnwick::DrivenEffects
