#include "platform/tween/ease.h"

#include <array>
#include <cmath>

#include "platform/math/scalar.h"

namespace Platform {
namespace {

// Each family is written once, as its "in" curve; the others are mirror images of it.

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

template <int exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(exponent));
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t, float period) {
    return -Expo(t) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
}

float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto hop = [x](float middle, float floor) { return 1 - ((x - middle) * (x - middle) + floor); };
    if (x < 1) return hop(0, 0);
    if (x < 2) return hop(1.5f, 0.75f);
    return x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

struct Family {
    float (*in)(float);
    float (*half)(float) = in;  ///< The first half of the in-out curve, where that has constants of its own.
};

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

/// In the order of Ease.
constexpr std::array<Family, 10> kFamilies{{
    {Sine},
    {Power<2>},
    {Power<3>},
    {Power<4>},
    {Power<5>},
    {Expo},
    {Circ},
    {[](float t) { return Back(t, kBackOvershoot); }, [](float t) { return Back(t, kBackOvershoot * 1.525f); }},
    {[](float t) { return Elastic(t, kElasticPeriod); }, [](float t) { return Elastic(t, kElasticPeriod * 1.5f); }},
    {Bounce},
}};

enum class Shape { In, Out, InOut };
constexpr int kShapeCount = 3;

}  // namespace

float Eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Family& family = kFamilies.at(index / kShapeCount);
    const auto shape = static_cast<Shape>(index % kShapeCount);
    if (shape == Shape::In) return family.in(time);
    if (shape == Shape::Out) return 1 - family.in(1 - time);
    return time < 0.5f ? family.half(2 * time) / 2 : 1 - family.half(2 - 2 * time) / 2;
}

}  // namespace Platform
