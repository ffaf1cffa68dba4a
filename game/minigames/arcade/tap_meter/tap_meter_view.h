#pragma once

#include "framework/core/declarations.h"

namespace Vesk::MiniGames::TapMeter {

class TapMeter;

/// A trembling column, as tall as the tap meter is full.
class TapMeterView : public Component {
public:
    static void Describe(Type<TapMeterView>& type);

    Ref<TapMeter> tapMeter;
    Ref<Node> meter;  ///< Scaled along y.
    float yScaleMin = 0;
    float yScaleMax = 0;
    float randomSize = 4;  ///< The tremble, in units of that scale.

protected:
    void OnFrame() override;
};

}  // namespace Vesk::MiniGames::TapMeter
