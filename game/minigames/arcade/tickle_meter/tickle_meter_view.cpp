/*
 * Copies the state of the tickle game into its widgets on each frame. The value and the handle's
 * sprite are set directly, while the fade and the time fill are eased. It does not stop when the
 * game goes off, since that is when the fade out has to run.
 */
#include "game/minigames/arcade/tickle_meter/tickle_meter_view.h"

#include "game/minigames/arcade/tickle_meter/tickle_meter.h"
#include "platform/render/sprite.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/slider.h"

namespace Vesk::MiniGames::TickleMeter {
namespace {

constexpr float kSpringiness = 5;

}  // namespace

PLATFORM_TYPE(TickleMeterView, Component);

void TickleMeterView::Describe(Type<TickleMeterView>& type) {
    type.Field("tickleMeter", &TickleMeterView::tickleMeter)
        .Field("slider", &TickleMeterView::slider)
        .Field("handleImage", &TickleMeterView::handleImage)
        .Field("badSprite", &TickleMeterView::badSprite)
        .Field("goodSprite", &TickleMeterView::goodSprite)
        .Field("timeFill", &TickleMeterView::timeFill)
        .Field("canvasGroup", &TickleMeterView::canvasGroup);
}

void TickleMeterView::OnFrame() {
    // A frame of 0.02 s gives 5 * 0.02 = 0.1, so a fade in from 0 goes 0.1, 0.19, 0.271.
    const float step = kSpringiness * Time::delta();
    canvasGroup->alpha = Lerp(canvasGroup->alpha, tickleMeter->gameOn ? 1 : 0, step);
    slider->setValue(tickleMeter->value);
    handleImage->sprite = tickleMeter->isGood() ? goodSprite : badSprite;
    // Leaving the band drops timeF to about 0 at once; the easing lets the fill sink instead of
    // jump.
    timeFill->fill = Lerp(timeFill->fill, tickleMeter->timeF(), step);
}

}  // namespace Vesk::MiniGames::TickleMeter
