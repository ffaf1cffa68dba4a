#pragma once

#include "game/minigames/arcade/sea_fly/sea_fly_control.h"

namespace Platform {
class CanvasGroup;
class SoundEmitter;
}  // namespace Platform

namespace Vesk::MiniGames::SeaFly {

/// The upright slider that works the swing. The pointer drags it, the stick leads it, and let go it returns to the
/// middle.
class SeaFlySwingBar : public Component {
public:
    static void Describe(Type<SeaFlySwingBar>& type);

    Ref<CanvasGroup> canvasGroup;
    Ref<Slider> slider;
    /// Swinging is allowed while it is active.
    Ref<Node> canSwing;
    Ref<SeaFlyControl> seaFly;
    Ref<SoundEmitter> audioTrigger;

    bool isActive() const { return canSwing->activeInHierarchy(); }
    /// From -0.5 to 0.5.
    float value() const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void EaseTo(float goal);
    void Rest(SeaFlyControl::State state);
    /// Pushes when the bar is far enough from the middle, and says whether it is.
    bool Push();
};

}  // namespace Vesk::MiniGames::SeaFly
