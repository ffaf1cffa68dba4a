/*
 * Eases the y scale of a node, frame by frame, towards a height made from the tap game's value and
 * a fresh random offset. It only reads the game, and once that is no longer active the column
 * keeps its last height.
 */
#include "game/minigames/arcade/tap_meter/tap_meter_view.h"

#include "game/minigames/arcade/tap_meter/tap_meter.h"
#include "platform/math/random.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::TapMeter {
namespace {

constexpr float kSpringiness = 5;

}  // namespace

PLATFORM_TYPE(TapMeterView, Component);

void TapMeterView::Describe(Type<TapMeterView>& type) {
    type.Field("tapMeter", &TapMeterView::tapMeter)
        .Field("meter", &TapMeterView::meter)
        .Field("yScaleMin", &TapMeterView::yScaleMin)
        .Field("yScaleMax", &TapMeterView::yScaleMax)
        .Field("randomSize", &TapMeterView::randomSize);
}

void TapMeterView::OnFrame() {
    if (!tapMeter->gameActive) return;
    // With bounds 0 and 100, a value of 0.4 and randomSize 4, the goal falls between 36 and 44.
    const float goal = Lerp(yScaleMin, yScaleMax, tapMeter->value) + Random::shared().Range(-randomSize, randomSize);
    Vec3 scale = meter->localScale();
    scale.y = Lerp(scale.y, goal, kSpringiness * Time::delta());
    meter->setLocalScale(scale);
}

}  // namespace Vesk::MiniGames::TapMeter
