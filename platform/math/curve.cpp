/*
 * Finds the keys on either side of a time by binary search and blends between them. Both searches
 * need `keys` sorted by time; `AddKey` keeps that order, and code that writes `keys` directly must
 * do so too. Curves blend by value and slope, gradients by colour alone.
 */
#include "platform/math/curve.h"

#include <algorithm>

namespace Platform {

Curve Curve::Constant(float value) {
    return {{{0, value}}};
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return {{{fromTime, fromValue, 0, slope}, {toTime, toValue, slope, 0}}};
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    return {{{fromTime, fromValue}, {toTime, toValue}}};
}

void Curve::AddKey(Key key) {
    keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // An earlier time is raised to the first key's, so `next` is never the first key and
    // `std::prev` is valid. It also makes `span` greater than zero.
    const auto next = std::ranges::upper_bound(keys, std::max(time, keys.front().time), {}, &Key::time);
    if (next == keys.end()) return keys.back().value;

    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = Clamp01((time - from.time) / span);
    // On a line from 0 to 1 at t = 0.25, the smooth step gives 0.15625 and the slopes add 0.09375,
    // which makes 0.25.
    const float rest = 1 - t;
    // A cubic Hermite segment.
    return SmoothStep(from.value, next->value, t) + span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const Key& from = *std::prev(next);
    return Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

}  // namespace Platform
