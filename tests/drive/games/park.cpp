// The duck race and the pizza order.

#include "game/minigames/logic/ducks/duck_minigame.h"
#include "game/minigames/logic/ducks/ducks_gamepad_controls.h"
#include "game/minigames/logic/pizza_order/order_pizza_minigame.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/target.h"

namespace Drive {
namespace {

using namespace Vesk::MiniGames;

// Busy while the game's controls are off, or while the pad control rests between pushes. A game
// without a pad control is judged by the first alone.
std::string TheDucksAreMoving() {
    const auto* game = Scenes::Find<Ducks::DuckMinigame>();
    if (!game || !game->gameOn) return "";
    const auto* pad = game->node().Get<Ducks::DucksGamepadControls>();
    return !game->isActiveControls() || (pad && pad->isResting()) ? "the ducks are moving" : "";
}

std::string TheCookIsTalking() {
    const auto* game = Scenes::Find<OrderPizza::OrderPizzaMinigame>();
    return game && game->gameOn && !game->canOrder->activeInHierarchy() ? "the cook is talking" : "";
}

/// Only up and down change the selection: left and right would move the duck.
void SelectByStick(Driver& driver, float laneHeight) {
    const Ref controls = Scenes::Find<Ducks::DucksGamepadControls>();
    // The check comes before the push, so four ducks allow three pushes and a last look, enough to
    // get from one end to the other if each push moves one along.
    for (std::size_t push = 0; push < controls->selectables.size(); ++push) {
        driver.WaitFor(BusyReason);
        // With the lane at height 3 and the selection at -2, the way is 5 and the stick goes up;
        // less than 1 apart counts as the same lane.
        const float way = laneHeight - controls->selected->transform().position().y;
        if (std::abs(way) < 1) return;
        driver.hands.Push({0, Sign(way)});
    }
    throw Failure("the stick does not reach that duck");
}

void PushForDuck(Driver& driver, const std::string& action) {
    driver.WaitFor(BusyReason);
    // Forward is a push to the left, Back one to the right.
    if (action == "Forward" || action == "Back") return driver.hands.Push({action == "Back" ? 1 : -1, 0});
    driver.hands.SetAction("USE", true);
    // Gives the game two frames with USE held before the push comes, since the push means a pass
    // only together with it.
    driver.Frames(2);
    driver.hands.Push({0, action == "PassUp" ? 1 : -1});
    driver.hands.SetAction("USE", false);
}

/// Selects the duck of that name, then presses its buttons Forward, Back, PassUp and PassDown in turn.
void SteerDuck(Driver& driver, Words& words) {
    const std::string duck = words.Word();
    if (driver.hands.usePointer()) {
        Activate(driver, Target(duck + "/Select"), Hands::kTapSeconds);
    } else {
        // The pad has no button for each duck, so the duck is found by the height of its lane.
        SelectByStick(driver, Target(duck).WorldPoint().y);
    }
    while (!words.empty()) {
        const std::string action = words.Word();
        if (driver.hands.usePointer()) {
            Activate(driver, Target(duck + "/Actions/" + action), Hands::kTapSeconds);
        } else {
            PushForDuck(driver, action);
        }
    }
}

DRIVE_BUSY_CHECK(TheDucksAreMoving);
DRIVE_BUSY_CHECK(TheCookIsTalking);
DRIVE_COMMAND("duck NAME ACTION...", SteerDuck);

}  // namespace
}  // namespace Drive
