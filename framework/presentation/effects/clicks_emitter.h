#pragma once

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
    void Bad(Vec3 screenPosition);
    /// A good tap with an echo.
    void Walk(Vec3 screenPosition);

private:
    void EmitAt(ParticleEmitter& particles, Vec3 screenPosition) const;
    Routine Echo();
};

}  // namespace Tarnwick::AnimationEffects
