/*
 * Builds the affine matrices and boxes that the bake measures and places drawings with. glm takes
 * matrices column by column, so the last three numbers of each are the shift.
 */
#include "tools/bake/geometry.h"

#include <cmath>
#include <initializer_list>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace Bake {

glm::mat3 Translation(glm::vec2 by) {
    return {1, 0, 0, 0, 1, 0, by.x, by.y, 1};
}

glm::mat3 Scaling(glm::vec2 by) {
    return {by.x, 0, 0, 0, by.y, 0, 0, 0, 1};
}

glm::mat3 Rotation(float degrees) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {cosine, sine, 0, -sine, cosine, 0, 0, 0, 1};
}

void Box::Add(glm::vec2 point) {
    Add(Box{point, point});
}

void Box::Add(const Box& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Box Box::Transformed(const glm::mat3& transform) const {
    Box result;
    if (empty()) return result;
    // After a turn any corner may be the outermost, so all four are needed.
    for (const glm::vec2& corner : {min, max, {min.x, max.y}, {max.x, min.y}}) result.Add(Apply(transform, corner));
    return result;
}

Box Box::Within(const Box& other) const {
    // Boxes that do not meet give a minimum beyond the maximum: 0 to 2 within 5 to 9 gives 5 to 2.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

}  // namespace Bake
