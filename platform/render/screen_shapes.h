#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace Platform {

/// The shapes of screen that the game is composed for. A window of another shape shows the picture at the nearest of
/// them, with bars round it: a tall one above and below, a wide one at the sides. Kept from its creation on, for as
/// long as the run lasts.
class ScreenShapes : public Component {
public:
    static void Describe(Type<ScreenShapes>& type);

    float narrowest = 4.0f / 3;  ///< width over height
    float widest = 2.4f;
    Color bars = kBlack;

protected:
    void OnCreate() override;
};

}  // namespace Platform
