/*
 * Waits for the pointer to go down, then sends ClickUp to the three buttons together.
 */
#include "game/minigames/arcade/actors/stone_popup_button_controls.h"

#include "framework/input/mini_game_pointer.h"
#include "platform/scene/type.h"

namespace Vesk::Levels::Cave {

PLATFORM_TYPE(StonePopupButtonControls, Component);

void StonePopupButtonControls::Describe(Type<StonePopupButtonControls>& type) {
    type.Field("leftButton", &StonePopupButtonControls::leftButton)
        .Field("rightButton", &StonePopupButtonControls::rightButton)
        .Field("restartButton", &StonePopupButtonControls::restartButton);
}

void StonePopupButtonControls::OnFrame() {
    if (down || !Tarnwick::Controls::MiniGamePointer::MouseIsDown()) return;
    // Set at the first press seen; while it holds, later frames return early, so a held pointer
    // does not send ClickUp in every frame.
    down = true;
    leftButton->ClickUp();
    rightButton->ClickUp();
    restartButton->ClickUp();
}

}  // namespace Vesk::Levels::Cave
