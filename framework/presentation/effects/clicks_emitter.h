#pragma once

#include <optional>

#include "framework/core/prelude.h"

namespace Platform {
class Camera;
class ParticleEmitter;
}  // namespace Platform

namespace Tarnwick::AnimationEffects {

/// Answers a tap with a particle under the finger.
class ClicksEmitter : public Component {
public:
    static void Describe(Type<ClicksEmitter>& type);

    Ref<ParticleEmitter> okParticles;
    Ref<ParticleEmitter> badParticles;
    /// Unset: the main camera.
    Ref<Camera> cam;

    void Good(Vec3 screenPosition);
    /// Where on the screen the latest good tap was, or nowhere.
    std::optional<Vec3> latestGood() const { return latestGood_; }
    void Bad(Vec3 screenPosition);
    /// A good tap with an echo.
    void Walk(Vec3 screenPosition);

private:
    std::optional<Vec3> latestGood_;

    void EmitAt(ParticleEmitter& particles, Vec3 screenPosition) const;
    Routine Echo();
};

}  // namespace Tarnwick::AnimationEffects
