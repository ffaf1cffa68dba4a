#pragma once

#include "framework/core/prelude.h"

namespace Platform {
class PostVolume;
struct LensDistortion;
}  // namespace Platform

namespace Tarnwick::DrivenEffects {

/// Holds on to the lens distortion of the profile that a volume has when this is created.
class LensDriver : public Component {
public:
    static void Describe(Type<LensDriver>& type);

    Ref<PostVolume> ppVolume;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Null when the profile has none.
    Asset<LensDistortion> lens;

private:
    void FindLens();
};

/// Moves the centre of the lens as a node moves along x.
class DrivenCameraEffects : public LensDriver {
public:
    static void Describe(Type<DrivenCameraEffects>& type);

    Ref<Node> sourceTransform;
    float minSourceX = 0;
    float maxSourceX = 0;
    float minTarget = 0.5f;
    float maxTarget = -0.5f;

protected:
    void OnFrame() override;
};

/// Gives the lens an intensity that the scene animates.
class FishEyeAnimation : public LensDriver {
public:
    static void Describe(Type<FishEyeAnimation>& type);

    float intensity = 0.5f;

protected:
    void OnFrame() override;
};

}  // namespace Tarnwick::DrivenEffects
