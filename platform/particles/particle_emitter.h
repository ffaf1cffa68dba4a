#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/math/curve.h"
#include "platform/math/random.h"
#include "platform/render/renderer.h"

namespace Platform {

class Sprite;

/// A number drawn anew for each particle. In a scene: one number, or `[min, max]`.
struct Spread {
    void Read(const Data& data, LoadContext& context);

    float min = 0;
    float max = min;
};

/// What one emitted particle has other than the emitter's own settings.
struct ParticleOverrides {
    std::optional<Vec3> position;  ///< in the world
    std::optional<Color> color;
    std::optional<float> lifetime;
};

/// Lets out, moves and draws small pictures: sparks, dust, bubbles. It runs on game time.
class ParticleEmitter : public Renderer {
public:
    static void Describe(Type<ParticleEmitter>& type);

    struct Particle {
        Vec3 position;  ///< in the world, or with `localSpace` on the node
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 1;
        float angle = 0;
        float spin = 0;
        std::optional<Color> color;  ///< in place of the emitter's

        float progress() const { return InverseLerp(0, lifetime, age); }
    };

    /// Without one, a soft dot 16 units across.
    Asset<Sprite> sprite;
    /// Starts whenever it is enabled.
    bool playOnEnable = true;
    /// Switches `rate` and `burst`; `Emit` needs only an enabled emitter.
    bool emitting = true;
    float rate = 0;  ///< particles a second, while playing
    int burst = 0;   ///< particles at the start of playing
    /// Seconds of playing; 0 is for ever.
    float duration = 0;
    int maxParticles = 1000;

    /// Particles start anywhere within this box and this radius round the node.
    Vec2 area{0};
    float radius = 0;
    /// Particles move, turn and grow with the node.
    bool localSpace = false;

    Spread lifetime{1};
    Spread speed{0};
    Spread direction{0, 360};  ///< degrees from the node's +x towards its +y
    Spread size{1};            ///< times the sprite's own
    Spread angle{0};
    Spread spin{0};  ///< degrees a second
    Vec2 gravity{0};
    float drag = 0;  ///< the share of its speed that a particle loses in a second, roughly
    Curve sizeOverLife = Curve::Constant(1);
    /// Multiplies `color`. By default particles fade out.
    Gradient colorOverLife{{{0.5f, kWhite}, {1, kWhite.WithAlpha(0)}}};
    float simulationSpeed = 1;

    void Play();
    /// Lets out no more; the living ones go on.
    void Stop() { playing = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count = 1);
    void Emit(const ParticleOverrides& overrides);

    bool isPlaying() const { return playing; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }

    /// The engine calls it every frame.
    void Advance(float seconds);

    Bounds bounds() const override;
    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Pick(Spread spread);
    float ScaleOf(const Particle& particle) const;
    Mat4 particlesToWorld() const;
    Rect pictureRect() const;

    std::vector<Particle> particles_;
    Random random{0};
    bool playing = false;
    bool burstDue = false;
    float playTime = 0;
    float owed = 0;  // particles that the rate has earned
};

}  // namespace Platform
