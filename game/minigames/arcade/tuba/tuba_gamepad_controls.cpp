/*
 * Offers the tuba game's buttons to the pad's selection and turns a use into the chosen button's
 * OnClick, so the game handles it as it does a click.
 */
#include "game/minigames/arcade/tuba/tuba_gamepad_controls.h"

#include "game/minigames/arcade/tuba/tuba_button.h"
#include "game/minigames/arcade/tuba/tuba_mini_game.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Tuba {

PLATFORM_TYPE(TubaGamepadControls, Tarnwick::Controls::GamepadToggleMoveControls);

void TubaGamepadControls::Init() {
    selectables.clear();
    // The cast to a reference throws std::bad_cast if the game is of another type.
    for (TubaButton* button : dynamic_cast<TubaMiniGame&>(*minigame).buttons) selectables.emplace_back(button);
}

void TubaGamepadControls::OnSelectStateUse() {
    if (auto* button = dynamic_cast<TubaButton*>(selected.get())) button->OnClick();
}

}  // namespace Vesk::MiniGames::Tuba
