#pragma once

#include "framework/core/declarations.h"

namespace Platform {
class CanvasGroup;
class Image;
class Slider;
}  // namespace Platform

namespace Vesk::MiniGames::TickleMeter {

class TickleMeter;

/// Shows the tickle's value, whether it is in the band, and how long it has been there.
class TickleMeterView : public Component {
public:
    static void Describe(Type<TickleMeterView>& type);

    Ref<TickleMeter> tickleMeter;
    Ref<Slider> slider;
    Ref<Image> handleImage;
    Asset<Sprite> badSprite;
    Asset<Sprite> goodSprite;
    Ref<Image> timeFill;
    Ref<CanvasGroup> canvasGroup;

protected:
    void OnFrame() override;
};

}  // namespace Vesk::MiniGames::TickleMeter
