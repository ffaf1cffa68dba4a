/*
 * Lets a pad choose among the buttons of the animal game. Moves and refreshes of the selection
 * reach the base class only while the game's activeControls is set, and a use goes to the game's
 * own Click, the same path that a pointer takes.
 */
#include "game/minigames/logic/animal_calls/animal_calls_gamepad_controls.h"

#include "game/minigames/logic/animal_calls/animal_button.h"
#include "game/minigames/logic/animal_calls/animal_calls_minigame.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::AnimalCalls {

PLATFORM_TYPE(AnimalCallsGamepadControls, Tarnwick::Controls::GamepadToggleMoveControls);

AnimalCallsMinigame& AnimalCallsGamepadControls::game() const {
    // A cast to a reference throws std::bad_cast if the minigame is of another kind.
    return dynamic_cast<AnimalCallsMinigame&>(*minigame);
}

void AnimalCallsGamepadControls::OnCreate() {
    selectables.assign(game().buttons.begin(), game().buttons.end());
}

void AnimalCallsGamepadControls::MoveSelection(Vec3 direction) {
    if (game().activeControls) GamepadToggleMoveControls::MoveSelection(direction);
}

void AnimalCallsGamepadControls::UpdateSelection() {
    if (game().activeControls) GamepadToggleMoveControls::UpdateSelection();
}

void AnimalCallsGamepadControls::OnSelectStateUse() {
    if (!selected) return;
    // Whether the pick counts is left to Click, which ignores it while picks are closed.
    if (auto* button = selected->transform().FindAbove<AnimalButton>()) game().Click(*button);
}

}  // namespace Vesk::MiniGames::AnimalCalls
