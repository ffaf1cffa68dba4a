/*
 * Small affine maths for the plane: 3x3 matrices move points, and boxes gather them. The empty box
 * is an ordinary value here, told by its reversed corners and not by a flag.
 */
#pragma once

#include <limits>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace Bake {

/// Transforms of the plane.
glm::mat3 Translation(glm::vec2 by);
glm::mat3 Scaling(glm::vec2 by);
glm::mat3 Rotation(float degrees);

// The third column is the shift and the bottom row is ignored, so this suits affine transforms
// only.
inline glm::vec2 Apply(const glm::mat3& transform, glm::vec2 point) {
    return glm::vec2(transform[0]) * point.x + glm::vec2(transform[1]) * point.y + glm::vec2(transform[2]);
}

/// An upright box that starts empty and grows round what is added to it.
struct Box {
    glm::vec2 min{std::numeric_limits<float>::infinity()};
    glm::vec2 max{-std::numeric_limits<float>::infinity()};

    // A box round a single point is not empty, though its area is 0.
    bool empty() const { return min.x > max.x || min.y > max.y; }
    glm::vec2 size() const { return empty() ? glm::vec2(0) : max - min; }
    float area() const { return size().x * size().y; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

    void Add(glm::vec2 point);
    void Add(const Box& other);
    Box Padded(float margin) const { return {min - margin, max + margin}; }
    Box Transformed(const glm::mat3& transform) const;
    Box Within(const Box& other) const;
};

}  // namespace Bake
