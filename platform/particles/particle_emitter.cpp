/*
 * Simulates and draws the particles of the enabled emitters. A service advances them in the
 * engine's effects phase: Advance ages and moves the living, removes the expired, then lets out
 * the burst and whatever the rate has earned. Drawing and bounds read the same list, whose
 * positions are in the world or, with localSpace, on the node; particlesToWorld covers both cases.
 * Enabling reseeds the random source before play can start, and disabling stops and clears.
 */
#include "platform/particles/particle_emitter.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/scene/roster.h"
#include "platform/scene/type.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

constexpr float kDotSize = 16;

Bitmap PaintDot() {
    constexpr int kSide = 32;
    constexpr float kRadius = kSide / 2.0f;
    constexpr float kEdgeSteepness = 2.5f;
    Bitmap dot(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measured from the pixel's centre: 0 in the middle of the dot and 1 at its rim.
            const float outwards = glm::length(Vec2(x, y) + 0.5f - kRadius) / kRadius;
            // The factor reaches 1 at 0.6 of the radius, so the fade takes up the outer 40 per
            // cent.
            const auto alpha = static_cast<std::uint8_t>(SmoothStep(0, 255, (1 - outwards) * kEdgeSteepness));
            // White already multiplied by its alpha, hence four equal channels.
            dot.at(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return dot;
}

/// Advances every enabled emitter.
struct Particles {
    Particles() {
        Engine::on(Phase::Effects).Add([] {
            Roster<ParticleEmitter>::ForEach([](ParticleEmitter& emitter) { emitter.Advance(Time::delta()); });
        });
    }

    Texture dot{PaintDot()};
};

}  // namespace

PLATFORM_SERVICE(Particles);
PLATFORM_TYPE(ParticleEmitter, Renderer);

void Spread::Read(const Data& data, LoadContext& /*context*/) {
    const auto ends = data.As<Vec2>();
    min = ends.x;
    max = ends.y;
}

// Emit is overloaded, so a lambda picks the version that takes a count.
void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    type.Field("sprite", &ParticleEmitter::sprite)
        .Field("playOnEnable", &ParticleEmitter::playOnEnable)
        .Field("emitting", &ParticleEmitter::emitting)
        .Field("rate", &ParticleEmitter::rate)
        .Field("burst", &ParticleEmitter::burst)
        .Field("duration", &ParticleEmitter::duration)
        .Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("area", &ParticleEmitter::area)
        .Field("radius", &ParticleEmitter::radius)
        .Field("localSpace", &ParticleEmitter::localSpace)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("speed", &ParticleEmitter::speed)
        .Field("direction", &ParticleEmitter::direction)
        .Field("size", &ParticleEmitter::size)
        .Field("angle", &ParticleEmitter::angle)
        .Field("spin", &ParticleEmitter::spin)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("drag", &ParticleEmitter::drag)
        .Field("sizeOverLife", &ParticleEmitter::sizeOverLife)
        .Field("colorOverLife", &ParticleEmitter::colorOverLife)
        .Field("simulationSpeed", &ParticleEmitter::simulationSpeed)
        .Operation("Play", &ParticleEmitter::Play)
        .Operation("Stop", &ParticleEmitter::Stop)
        .Operation("Clear", &ParticleEmitter::Clear)
        .Operation("Emit", [](ParticleEmitter& emitter, int count) { emitter.Emit(count); });
}

// Restarts the clock but keeps living particles. The burst waits for the next Advance.
void ParticleEmitter::Play() {
    playing = true;
    burstDue = true;
    playTime = 0;
    owed = 0;
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) Emit(ParticleOverrides());
}

void ParticleEmitter::Emit(const ParticleOverrides& overrides) {
    // Checked for each particle, so a large burst fills up to the limit and the rest is dropped.
    if (!activeAndEnabled() || particleCount() >= maxParticles) return;

    // The offsets in the circle and the box add up: an area 100 wide and 0 high with a radius of
    // 10 spreads starts over x from -60 to 60 and y from -10 to 10.
    Vec3 start(random.InsideUnitCircle() * radius, 0);
    start.x += Pick({-area.x / 2, area.x / 2});
    start.y += Pick({-area.y / 2, area.y / 2});
    const float radians = Radians(Pick(direction));
    Vec3 heading(std::cos(radians), std::sin(radians), 0);
    if (localSpace) {
        // An overriding position is given in the world and must be brought into the node's space.
        // The heading stays local, since the node's transform is applied when drawing.
        if (overrides.position) start = node().InverseTransformPoint(*overrides.position);
    } else {
        start = overrides.position.value_or(node().TransformPoint(start));
        heading = node().TransformDirection(heading);
    }
    // A lifetime is drawn from the random source even when an override replaces it, so overrides
    // don't shift the draws that follow.
    particles_.push_back({.position = start,
                          .velocity = Vec2(heading) * Pick(speed),
                          .lifetime = overrides.lifetime.value_or(Pick(lifetime)),
                          .size = Pick(size),
                          .angle = Pick(angle),
                          .spin = Pick(spin),
                          .color = overrides.color});
}

void ParticleEmitter::Advance(float seconds) {
    // A negative speed counts as 0, which freezes particles instead of running them backwards.
    seconds *= std::max(simulationSpeed, 0.0f);
    // Exponential decay gives the same slowing however time is cut into frames, and can't reverse
    // a velocity. A drag of 1 leaves about 37 per cent after one second.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * slowing;
        particle.position += Vec3(particle.velocity * seconds, 0);
        particle.angle += particle.spin * seconds;
    }
    // Done before emission, so expired particles make room under the limit in the same frame.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!playing) return;
    // The flag is cleared even while emitting is off, so a burst missed then is lost and not
    // postponed.
    if (std::exchange(burstDue, false) && emitting) Emit(burst);
    if (emitting) owed += rate * seconds;
    // The fraction is carried over. At a rate of 10 and steps of 0.25 seconds, 2.5 are owed: 2
    // come out and 0.5 stays, so the next step lets out 3.
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    Emit(due);
    playTime += seconds;
    // Checked after emitting, so the frame that reaches the duration still lets out its share.
    if (duration > 0 && playTime >= duration) Stop();
}

Bounds ParticleEmitter::bounds() const {
    if (particles_.empty()) return {node().position(), {}};
    const Rect picture = pictureRect();
    // The farthest that any part of the picture can lie from its pivot, so the box holds at every
    // angle. For the dot it is half the diagonal of a 16-unit square, about 11.3.
    const float reach = glm::length(picture.center()) + glm::length(picture.size()) / 2;
    Bounds box{particles_.front().position, {}};
    for (const Particle& particle : particles_) {
        // The curve may give a negative scale, which must not shrink the box.
        box.Encapsulate(Bounds{particle.position, {Vec2(2 * reach * std::abs(ScaleOf(particle))), 0}});
    }
    return box.Transformed(particlesToWorld());
}

void ParticleEmitter::Draw(DrawList& list) {
    const Texture& texture = sprite ? sprite->texture() : Engine::Get<Particles>().dot;
    for (const Particle& particle : particles_) {
        // Positioned first in code, so that rotation and scale act about the particle's own
        // origin.
        Mat4 toWorld = glm::translate(particlesToWorld(), particle.position);
        toWorld = glm::scale(glm::rotate(toWorld, Radians(particle.angle), kForward), Vec3(ScaleOf(particle)));
        // A particle's own colour replaces the emitter's, but still follows the fade over its
        // life.
        const Color tint = particle.color.value_or(color) * colorOverLife.Evaluate(particle.progress());
        list.AddQuad(&texture, toWorld, pictureRect(), DrawList::kWholeTexture, tint);
    }
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    Roster<ParticleEmitter>::Join(*this);
    random = Random(Random::NewSeed());
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    Roster<ParticleEmitter>::Leave(*this);
    Stop();
    // Without this, old particles would reappear when the emitter is enabled again.
    Clear();
}

float ParticleEmitter::Pick(Spread spread) {
    return random.Range(spread.min, spread.max);
}

float ParticleEmitter::ScaleOf(const Particle& particle) const {
    return particle.size * sizeOverLife.Evaluate(particle.progress());
}

Mat4 ParticleEmitter::particlesToWorld() const {
    // Particles outside local space are already in the world, so the identity serves.
    return localSpace ? node().localToWorld() : Mat4(1);
}

Rect ParticleEmitter::pictureRect() const {
    return sprite ? sprite->rect() : Rect::FromCenter({}, Vec2(kDotSize));
}

}  // namespace Platform
