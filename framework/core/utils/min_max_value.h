#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Utils {

/// A number that stays within its limits.
class MinMaxValue {
public:
    static void Describe(Type<MinMaxValue>& type);

    float min = 0;
    float max = 0;

    float val() const { return val_; }
    void setVal(float value) { val_ = value < min ? min : std::min(value, max); }

private:
    float val_ = 0;
};

}  // namespace Tarnwick::Utils
