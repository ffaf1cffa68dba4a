#pragma once

#include <algorithm>

#include "framework/core/prelude.h"

namespace Tarnwick::Utils {

/// A stretch of game time that starts when it is made.
class Duration {
public:
    explicit Duration(float duration) : duration_(duration) {}

    float duration() const { return duration_; }
    double startTime() const { return startTime_; }

    /// The fraction that has passed. It goes on beyond 1.
    float f() const { return duration_ == 0 ? 1 : elapsed() / duration_; }
    float sqrF() const { return f() * f(); }
    float remaining() const { return std::max(duration_ - elapsed(), 0.0f); }
    bool over() const { return f() >= 1; }

private:
    float elapsed() const { return static_cast<float>(Time::now() - startTime_); }

    float duration_;
    double startTime_ = Time::now();
};

}  // namespace Tarnwick::Utils
