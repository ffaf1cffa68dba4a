/*
 * Draws repeatable pseudo-random numbers from a 55-slot table that the constructor fills from the
 * seed and each draw rewrites. Everything seeded comes down to the parameterless Next, directly or
 * through Sample, so the number and order of draws decide all later results. The two RandomInBox
 * functions stand apart: they use the engine's shared source and leave a SeededRandom untouched.
 */
#include "framework/core/utils/seeded_random.h"

#include <limits>
#include <stdexcept>

#include "platform/math/random.h"
#include "platform/physics/collider.h"

namespace Tarnwick::Utils {
namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kGoldenRatio = 161803398;

/// The subtraction wraps at 32 bits, which it does for large seeds.
std::int32_t Difference(std::int32_t a, std::int32_t b) {
    // Widening to 64 bits keeps the subtraction from overflowing. A negative result is moved back
    // into range: 3 minus 5 gives -2, then 2147483645.
    const auto difference = static_cast<std::int32_t>(std::int64_t{a} - b);
    return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // The smallest 32-bit integer has no positive counterpart, so it is replaced before std::abs
    // could overflow.
    std::int32_t previous =
        kGoldenRatio - (seed == std::numeric_limits<std::int32_t>::min() ? kModulus : std::abs(seed));
    std::int32_t current = 1;
    table[kSize] = previous;
    for (int i = 1; i < kSize; ++i) {
        // 21 and 55 share no factor, so the 54 steps reach slots 1 to 54 once each: 21, 42, 8 and
        // so on. Slot 0 stays unused.
        table[21 * i % kSize] = current;
        previous = std::exchange(current, Difference(previous, current));
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= kSize; ++i) table[i] = Difference(table[i], table[1 + (i + 30) % kSize]);
    }
}

std::int32_t SeededRandom::Next() {
    next = next % kSize + 1;
    partner = partner % kSize + 1;
    // The cap keeps the result below kModulus, and so Sample below 1.
    return table[next] = std::min(Difference(table[next], table[partner]), kModulus - 1);
}

std::int32_t SeededRandom::Next(std::int32_t min, std::int32_t max) {
    if (min > max) throw std::invalid_argument("a range's minimum is greater than its maximum");
    const std::int64_t range = std::int64_t{max} - min;
    double fraction = 0;
    // A wider range has more values than one draw can tell apart, so it takes two: the first gives
    // the size, the second the sign by its parity.
    if (range <= kModulus) {
        fraction = Sample();
    } else {
        const double magnitude = Next();
        fraction = ((Next() % 2 == 0 ? -magnitude : magnitude) + (kModulus - 1.0)) / (2.0 * kModulus - 1);
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(fraction * static_cast<double>(range)) + min);
}

double SeededRandom::Sample() {
    return Next() * (1.0 / kModulus);
}

namespace Extensions {

float NextFloat(SeededRandom& rnd) {
    return static_cast<float>(rnd.Sample());
}
bool NextBool(SeededRandom& rnd) {
    return rnd.Sample() < 0.5;
}
float NextSign(SeededRandom& rnd) {
    return NextBool(rnd) ? 1.0f : -1.0f;
}

float Range(SeededRandom& rnd, float max, bool notNegative) {
    const float magnitude = NextFloat(rnd) * max;
    // The sign costs a second draw, so the flag also shifts every later result of the generator.
    return notNegative ? magnitude : magnitude * NextSign(rnd);
}

float Range(SeededRandom& rnd, float min, float max) {
    return (max - min) * NextFloat(rnd) + min;
}
float Range(SeededRandom& rnd, Vec2 range) {
    return Range(rnd, range.x, range.y);
}

// Braces, here and below, keep the draws in the order x, y, z.
Vec3 RandomInVector(SeededRandom& rnd, Vec3 p, bool notNegative) {
    return Vec3{Range(rnd, p.x, notNegative), Range(rnd, p.y, notNegative), Range(rnd, p.z, notNegative)};
}

Vec3 RandomInBounds(SeededRandom& rnd, const Bounds& bounds) {
    return bounds.center + RandomInVector(rnd, bounds.extents(), false);
}
Vec3 RandomInCollider(SeededRandom& rnd, const Collider& collider) {
    return RandomInBounds(rnd, collider.bounds());
}

// Each component is a half-width: 2 gives values from -2 to 2.
Vec3 RandomInBox(Vec3 boxScale) {
    const auto within = [](float extent) { return Random::shared().Range(-extent, extent); };
    return Vec3{within(boxScale.x), within(boxScale.y), within(boxScale.z)};
}

Vec3 RandomInBox(const Bounds& bounds) {
    return bounds.center + RandomInBox(bounds.extents());
}

}  // namespace Extensions
}  // namespace Tarnwick::Utils
