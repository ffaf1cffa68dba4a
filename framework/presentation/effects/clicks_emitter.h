#pragma once

#include <optional>

#include "framework/core/prelude.h"

namespace Platform {
class Camera;
class ParticleEmitter;
class SoundEmitter;
}  // namespace Platform

namespace Tarnwick::AnimationEffects {

/// Answers a tap with a particle under the finger.
class ClicksEmitter : public Component {
public:
    static void Describe(Type<ClicksEmitter>& type);

    Ref<ParticleEmitter> okParticles;
    Ref<ParticleEmitter> badParticles;
    /// The sign and the sound of a wrong answer, which a plain tap that must wait does not make. Unset, the sign is
    /// the bad tap's.
    Ref<ParticleEmitter> wrongParticles;
    Ref<SoundEmitter> wrongAudio;
    /// Unset: the main camera.
    Ref<Camera> cam;

    void Good(Vec3 screenPosition);
    /// Where on the screen the latest good tap was, or nowhere.
    std::optional<Vec3> latestGood() const { return latestGood_; }
    void Bad(Vec3 screenPosition);
    /// The no-sign of a refusal, where `viewer`, unset the emitter's own camera, draws, so that it is seen over a
    /// close-up too.
    void No(Vec3 screenPosition, const Camera* viewer = nullptr);
    /// The no-sign with the wrong answer's sound: a move that a puzzle refuses.
    void Wrong(Vec3 screenPosition, const Camera* viewer = nullptr);
    /// A good tap with an echo.
    void Walk(Vec3 screenPosition);

private:
    std::optional<Vec3> latestGood_;

    void EmitAt(ParticleEmitter& particles, Vec3 screenPosition, const Camera* viewer = nullptr) const;
    Routine Echo();
};

}  // namespace Tarnwick::AnimationEffects
