#include "platform/cameras/noise_profile.h"

#include "platform/scene/type.h"

namespace Platform {
namespace {

/// Within -1..1. The two waves' lengths share no multiple, so the pattern never repeats.
float Sway(double turns) {
    const double angle = turns * 2 * std::numbers::pi;
    return static_cast<float>(2 * std::sin(angle) + std::sin(angle * std::numbers::phi)) / 3;
}

}  // namespace

void NoiseProfile::Layer::Describe(Type<Layer>& type) {
    type.Field("amplitude", &Layer::amplitude).Field("frequency", &Layer::frequency);
}

void NoiseProfile::Describe(Type<NoiseProfile>& type) {
    type.Field("layers", &NoiseProfile::layers);
}

Vec3 NoiseProfile::Sample(double time) const {
    constexpr double kAxisLead = 17.3;  // turns by which each axis runs ahead of the one before
    Vec3 offset(0);
    for (const Layer& layer : layers) {
        const double turns = time * layer.frequency;
        offset += layer.amplitude * Vec3(Sway(turns), Sway(turns + kAxisLead), Sway(turns + 2 * kAxisLead));
    }
    return offset;
}

}  // namespace Platform
