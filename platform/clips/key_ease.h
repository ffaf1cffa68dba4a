#pragma once

#include "platform/tween/ease.h"

namespace Platform {

class Data;

/// How a value travels from one key to the next: "smooth", "linear", "step" or the name of a tween curve.
struct KeyEase {
    enum class Kind { Smooth, Step, Curve };

    /// The way gone at `time`, 0..1, between two keys that have no neighbours.
    float operator()(float time) const;

    Kind kind = Kind::Smooth;
    Ease curve = Ease::Linear;
};

void Convert(const Data& data, KeyEase& ease);

}  // namespace Platform
