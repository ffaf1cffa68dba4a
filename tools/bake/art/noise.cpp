/*
 * Builds gradient noise from a seed and reads it at points. The constructor fills a table of
 * directions and a shuffled lattice that picks among them; At then sums several calls of Octave,
 * each finer and fainter than the last. The tables don't change after construction, so equal
 * arguments give equal noise.
 */
#include "tools/bake/art/noise.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Bake {

// The generator and the order of its draws are SVG's, so a filter looks the same here as from rsvg-convert.
Noise::Noise(int seed, glm::vec2 frequency, int octaves) : frequency(frequency), octaves(octaves) {
    // The seed has to be positive: 0 becomes 1 and -3 becomes 4.
    std::minstd_rand0 random(seed > 0 ? seed : 1 - seed);
    constexpr int kSpan = 2 * kSize;
    // Draws a whole number from -256 to 255. The cast comes before the subtraction, which would
    // wrap round in unsigned arithmetic.
    const auto draw = [&] { return static_cast<float>(static_cast<int>(random() % kSpan) - kSize); };
    for (int channel = 0; channel < 4; ++channel) {
        for (Gradient& gradient : gradients) {
            const float x = draw();
            const float y = draw();
            // A length of at least 1 avoids dividing by zero when both draws are 0.
            const float length = std::max(std::hypot(x, y), 1.F);
            gradient.x[channel] = x / length;
            gradient.y[channel] = y / length;
        }
    }
    std::iota(lattice.begin(), lattice.end(), 0);
    for (int i = kSize - 1; i > 0; --i) std::swap(lattice[i], lattice[random() % kSize]);
}

glm::vec4 Noise::At(glm::vec2 point) const {
    glm::vec4 sum(0);
    float weight = 0.5F;
    point *= frequency;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += Octave(point) * weight;
        point *= 2;
        weight /= 2;
    }
    // With octaves of 0.4 and 0.2 the sum is 0.4 * 0.5 + 0.2 * 0.25 = 0.25, which gives 0.75.
    return glm::clamp(sum + 0.5F, 0.F, 1.F);
}

glm::vec4 Noise::Octave(glm::vec2 point) const {
    // Rounds down, not towards zero: -0.3 lies in cell -1 at offset 0.7. The mask then wraps cell
    // -1 to 255.
    const glm::vec2 corner = glm::floor(point);
    const glm::ivec2 cell(corner);
    const glm::vec2 offset = point - corner;
    const auto slope = [&](int right, int down) {
        constexpr int kWrap = kSize - 1;
        const Gradient& gradient = gradients[lattice[(lattice[(cell.x + right) & kWrap] + cell.y + down) & kWrap]];
        const glm::vec2 away = offset - glm::vec2(right, down);
        return gradient.x * away.x + gradient.y * away.y;
    };
    // The curve is flat at 0 and 1, so neighbouring cells join without a crease; 0.25 becomes
    // 0.15625.
    const glm::vec2 ease = offset * offset * (3.F - 2.F * offset);
    return glm::mix(glm::mix(slope(0, 0), slope(1, 0), ease.x), glm::mix(slope(0, 1), slope(1, 1), ease.x), ease.y);
}

}  // namespace Bake
