/*
 * Draws repeatable numbers from a 64-bit state that each call to `Next` advances. Every other draw
 * is built on `Next`, so adding, dropping or reordering draws changes all later results from the
 * same source.
 */
#include "platform/math/random.h"

#include <limits>
#include <random>

#include "platform/core/engine.h"

namespace Platform {
namespace {

std::uint32_t RunSeed() {
    return Engine::options().seed ? *Engine::options().seed : std::random_device()();
}

/// Seeds come from a source of their own, so that one more spark or leaf never changes an opponent's play.
struct Sources {
    Random shared{RunSeed()};
    // The complement gives this source a different start from `shared` when the run has a fixed
    // seed.
    Random seeds{~std::uint64_t{RunSeed()}};
};

}  // namespace

Random& Random::shared() {
    return Engine::Get<Sources>().shared;
}
int Random::NewSeed() {
    return Engine::Get<Sources>().seeds.Range(0, std::numeric_limits<int>::max());
}

float Random::Value() {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so nothing rounds up to 1.
    return std::ldexp(static_cast<float>(Next() >> (64 - kMantissaBits)), -kMantissaBits);
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracts in 64 bits, since a range such as -2000000000 to 2000000000 overflows an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The square root spreads points evenly by area: a quarter of them fall within half the
    // radius.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace Platform
