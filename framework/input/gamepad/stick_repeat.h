#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Controls {

/// Paces the steps of a held stick on the wall clock, which also runs while the game is paused.
class StickRepeat {
public:
    /// A stick shorter than this has been let go.
    static constexpr float kRestLength = 0.4f;

    /// Whether `interval` seconds have passed since the last step, or the stick was let go since.
    bool IsDue(float interval) const { return Time::SecondsSince(lastStep) >= interval; }
    void Step() { lastStep = Time::Moment::Now(); }
    /// Lets the next push act at once.
    void Reset() { lastStep = {}; }

private:
    Time::Moment lastStep;
};

}  // namespace Tarnwick::Controls
