#pragma once

#include <optional>

#include "framework/core/prelude.h"
#include "framework/core/utils/duration.h"
#include "platform/math/curve.h"

namespace Platform {
class CameraOffset;
class MixingCamera;
class VirtualCamera;
struct NoiseProfile;
}  // namespace Platform

namespace Tarnwick::Timeline::CambrelMixer {

struct CambrelMixerBehaviour;

/// Fades a mixing camera to the shot that the timeline names, and lays a hand-held drift on it. The goal's weight only
/// rises and the others only fall, so a blend that is interrupted goes on from where it was.
class CambrelMixingController : public Component {
public:
    PLATFORM_MEMBER_ENUM(Type, SmoothStep, Lerp, Curve);

    /// How the weights move.
    struct Blend {
        Type type = Type::SmoothStep;
        float time = 0;         ///< seconds, for `SmoothStep` and `Curve`
        float springiness = 0;  ///< per second, for `Lerp`
        Curve curve;
    };

    static void Describe(Platform::Type<CambrelMixingController>& type);

    Ref<MixingCamera> mixingCamera;
    Asset<NoiseProfile> noise;
    Ref<CameraOffset> cambrelCameraOffset;

    /// The goal of the running blend.
    VirtualCamera* activeCam() const { return activeCam_; }
    /// Takes the cue under the playhead. One whose goal is already the active camera only changes the kind of blend.
    void ProcessFrame(const CambrelMixerBehaviour& cue);

protected:
    void OnFirstFrame() override { Start(WarmUp()); }
    void OnLateFrame() override;

private:
    Routine WarmUp();
    float Blended(float weight, bool isGoal) const;

    std::optional<Blend> blend;
    Utils::Duration duration{0};
    Ref<VirtualCamera> activeCam_;
};

}  // namespace Tarnwick::Timeline::CambrelMixer
