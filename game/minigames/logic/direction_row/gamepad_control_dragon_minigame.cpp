/*
 * Offers the buttons of a `DragonMinigame` to the toggle-move controls as their selectables, in
 * the game's own order, and turns a use of the selected one into its click.
 */
#include "game/minigames/logic/direction_row/gamepad_control_dragon_minigame.h"

#include "game/minigames/logic/direction_row/dragon_button.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DragonButtons {

PLATFORM_TYPE(GamepadControlDragonMinigame, Tarnwick::Controls::GamepadToggleMoveControls);

void GamepadControlDragonMinigame::Init() {
    // Emptied first, so that a repeated call does not list a button twice.
    selectables.clear();
    for (DragonButton* button : dynamic_cast<DragonMinigame&>(*minigame).buttons) selectables.emplace_back(button);
}

void GamepadControlDragonMinigame::OnSelectStateUse() {
    if (auto* button = dynamic_cast<DragonButton*>(selected.get())) button->OnButtonClick();
}

}  // namespace Vesk::MiniGames::DragonButtons
