#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

#include "framework/core/prelude.h"
#include "platform/math/geometry.h"

namespace Platform {
class Collider;
}

namespace Tarnwick::Utils {

/// Knuth's subtractive generator. The board games' opponents depend on its exact draws. For one thread at a time.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    /// 0..2147483646
    std::int32_t Next();
    /// From `min` up to, but not including, `max`. Throws when `min` is the greater.
    std::int32_t Next(std::int32_t min, std::int32_t max);
    /// From 0 up to, but not including, 1.
    double Sample();

private:
    static constexpr int kSize = 55;

    std::array<std::int32_t, kSize + 1> table{};  // counted from 1
    int next = 0;
    int partner = 21;  // Not Knuth's 31: every shuffle would change.
};

namespace Extensions {

/// The first draw of a generator with this seed.
inline int RandomRange(int min, int max, int seed) {
    return SeededRandom(seed).Next(min, max);
}

/// Every exchange takes the first draw of a fresh generator, so one sample decides the whole order.
template <class List>
void Shuffle(List& list, int seed) {
    if (std::size(list) < 2) return;
    const double sample = SeededRandom(seed).Sample();
    for (std::size_t count = std::size(list); count > 1; --count) {
        std::swap(list[count - 1], list[static_cast<std::size_t>(sample * static_cast<double>(count))]);
    }
}

float NextFloat(SeededRandom& rnd);
bool NextBool(SeededRandom& rnd);
float NextSign(SeededRandom& rnd);
float Range(SeededRandom& rnd, float max, bool notNegative = true);
float Range(SeededRandom& rnd, float min, float max);
float Range(SeededRandom& rnd, Vec2 range);
Vec3 RandomInVector(SeededRandom& rnd, Vec3 p, bool notNegative = true);
Vec3 RandomInBounds(SeededRandom& rnd, const Bounds& bounds);
Vec3 RandomInCollider(SeededRandom& rnd, const Collider& collider);

/// These two draw from the engine's shared source.
Vec3 RandomInBox(Vec3 boxScale);
Vec3 RandomInBox(const Bounds& bounds);

}  // namespace Extensions
}  // namespace Tarnwick::Utils
