#pragma once

#include <vector>

#include "platform/math/color.h"

namespace Platform {

/// A value over time, through keys. It is flat beyond its ends and 0 when empty; of two keys at one time the later
/// wins.
///
/// In YAML: `linear`, `easeInOut`, a number (constant), or keys `[[time, value], [time, value, inSlope, outSlope]]`,
/// where a key without slopes is joined to its neighbours by straight lines.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// In order of time.
    std::vector<Key> keys;

    static Curve Constant(float value);
    static Curve Linear(float fromTime = 0, float fromValue = 0, float toTime = 1, float toValue = 1);
    static Curve EaseInOut(float fromTime = 0, float fromValue = 0, float toTime = 1, float toValue = 1);

    /// Inserts in order, after any key at the same time.
    void AddKey(Key key);
    float Evaluate(float time) const;
};

/// Colours blended over 0..1; white when empty. In YAML: `[[0, "#fff1b8"], [1, "#f6c45300"]]`, or evenly spaced
/// colours.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys;

    Color Evaluate(float time) const;
};

}  // namespace Platform
