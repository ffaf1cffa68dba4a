#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Bake {

/// The fractal noise of SVG's feTurbulence, all four channels at once.
class Noise {
public:
    Noise(int seed, glm::vec2 frequency, int octaves);

    /// Each channel lies round 0.5.
    glm::vec4 At(glm::vec2 point) const;

private:
    static constexpr int kSize = 256;

    /// A direction for each channel.
    struct Gradient {
        glm::vec4 x, y;
    };

    glm::vec4 Octave(glm::vec2 point) const;

    glm::vec2 frequency;
    int octaves;
    std::array<int, kSize> lattice{};
    std::array<Gradient, kSize> gradients{};
};

}  // namespace Bake
