#pragma once

#include "platform/math/color.h"
#include "platform/services/replaceable.h"

namespace Platform {

/// The light and the motors of a console's controller. A desktop leaves its pads alone, and only logs the request.
class PadEffects : public Replaceable<PadEffects> {
public:
    struct Motor {
        float level = 0;
        float seconds = 0;
    };

    virtual void SetLight(Color color);
    virtual void SwitchLightOff();
    virtual void Rumble(Motor left, Motor right);
};

}  // namespace Platform
