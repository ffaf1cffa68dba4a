#pragma once

#include "platform/core/enum.h"

namespace Platform {

/// Penner's easing curves.
PLATFORM_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
              InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
              InOutBounce);

/// How far a move has come at `time`, which runs from 0 to 1. Back and Elastic overshoot on the way.
float Eased(Ease ease, float time);

}  // namespace Platform
