#pragma once

#include <functional>

#include "framework/core/declarations.h"

namespace Vesk::MiniGames::Runner {

class MaskFlash;

/// A caught mask, which weaves its way into the gauge.
class RunnerMaskBullet : public Component {
public:
    /// How long the trail outlasts the flight.
    static constexpr float kTrailSeconds = 0.5f;

    static void Describe(Type<RunnerMaskBullet>& type);

    Ref<ParticleEmitter> trail;  ///< on a node of its own
    Ref<MaskFlash> maskFlash;
    Ref<Node> goalBullet;
    Ref<Renderer> coreRend;
    float duration = 0.8f;
    float frequency = 2;    ///< half-waves along the way
    float sinScale = 0.3f;  ///< their height

    /// The node has been deactivated after a flight.
    Event<> onSpent;

    void Go(Vec3 startPosition, std::function<void()> onDone);

protected:
    void OnCreate() override;

private:
    Routine Fly(std::function<void()> onDone);
    void Place(Vec3 start, Vec3 target, float progress);

    Vec3 startPos;
    Quat startRotation;
};

/// All that shows one catch. The gauge copies it for each.
class RunnerCollectEffect : public Component {
public:
    static void Describe(Type<RunnerCollectEffect>& type);

    Ref<RunnerMaskBullet> bullet;
    Ref<MaskFlash> flash;
};

}  // namespace Vesk::MiniGames::Runner
