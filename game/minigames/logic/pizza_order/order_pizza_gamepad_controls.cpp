/*
 * Ties the pad to the order. The game's buttons become the base's selectables, moves reach the
 * base only while `activeControls` is set, and USE ends in the same `Click` as a pointer press.
 */
#include "game/minigames/logic/pizza_order/order_pizza_gamepad_controls.h"

#include "game/minigames/logic/pizza_order/order_pizza_minigame.h"
#include "game/minigames/logic/pizza_order/pizza_button.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::OrderPizza {

PLATFORM_TYPE(OrderPizzaGamepadControls, Tarnwick::Controls::GamepadToggleMoveControls);

OrderPizzaMinigame& OrderPizzaGamepadControls::game() const {
    // A cast to a reference throws when `minigame` is another kind of game, so callers have no
    // null to test.
    return dynamic_cast<OrderPizzaMinigame&>(*minigame);
}

void OrderPizzaGamepadControls::OnCreate() {
    selectables.assign(game().buttons.begin(), game().buttons.end());
}

void OrderPizzaGamepadControls::MoveSelection(Vec3 direction) {
    if (game().activeControls) GamepadToggleMoveControls::MoveSelection(direction);
}

void OrderPizzaGamepadControls::UpdateSelection() {
    if (game().activeControls) GamepadToggleMoveControls::UpdateSelection();
}

void OrderPizzaGamepadControls::OnSelectStateUse() {
    if (!selected) return;
    // `selected` is only known as a selectable, so its button is looked up from its node; without
    // one USE does nothing.
    if (auto* button = selected->transform().FindAbove<PizzaButton>()) game().Click(*button);
}

}  // namespace Vesk::MiniGames::OrderPizza
