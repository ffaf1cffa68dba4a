#pragma once

#include "framework/core/prelude.h"
#include "platform/ui/canvas_group.h"

namespace Vesk::MiniGames::DragonButtons {

/// Fades a panel in or out over a fixed time. The panel takes presses from the end of one fade to the end of the other.
class CanvasFader : public Component {
public:
    static void Describe(Type<CanvasFader>& type);

    Ref<CanvasGroup> canvasGroup;
    float timer = 0;  ///< seconds
    bool ShouldBeOnAtAwake = false;

    void Show() { Restart(true); }
    void Hide() { Restart(false); }

protected:
    void OnEnable() override { canvasGroup->alpha = ShouldBeOnAtAwake ? 1 : 0; }

private:
    void Restart(bool show);
    Routine Fade(bool show);
};

}  // namespace Vesk::MiniGames::DragonButtons
