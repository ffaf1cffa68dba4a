#pragma once

#include <cstdint>

#include "platform/math/vector.h"

namespace Platform {

/// A source of random numbers that gives the same draws for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// The engine's own source, seeded by the run's options. Main thread only.
    static Random& shared();
    /// A seed for a generator of one's own: different every time, yet repeatable in a seeded run. Main thread only.
    static int NewSeed();

    /// 0 up to, but not including, 1.
    float Value();
    float Range(float min, float max);
    /// `max` is never drawn, unless it equals `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

}  // namespace Platform
