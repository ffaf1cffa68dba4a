/*
 * Takes medians of plain numbers and, axis by axis, of vectors.
 */
#include "framework/core/utils/collections.h"

namespace Tarnwick::Utils::Extensions {

float Median(std::vector<float> list) {
    std::ranges::sort(list);
    // Both indices meet for an odd count; for 1, 2, 3, 4 they pick 3 and 2, giving 2.5.
    return (list.at(list.size() / 2) + list.at((list.size() - 1) / 2)) / 2;
}

Vec3 AxisMedian(const std::vector<Vec3>& list) {
    const auto along = [&](int axis) {
        return Median(SequenceExt::Select(list, [axis](int, Vec3 v) { return v[axis]; }));
    };
    return {along(0), along(1), along(2)};
}

}  // namespace Tarnwick::Utils::Extensions
