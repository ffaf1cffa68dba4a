/*
 * Runs the order from the ringing phone to the verdict. `StartGame` starts a routine that turns
 * the game on after a delay. From then on pointer and pad both go through `Click`, which fills
 * `selection`, shows the icon and runs the next part of the call. `OnFrame` judges a full
 * selection, and only while `canOrder` is active, so the verdict waits for the scene.
 */
#include "game/minigames/logic/pizza_order/order_pizza_minigame.h"

#include <algorithm>

#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::OrderPizza {

using namespace Tarnwick::Controls;

namespace {

constexpr float kRingSeconds = 3;

// Two picks turn "call_choose%" into "call_choose2". The search starts over after each replacement
// and still ends, because digits bring in no new %.
std::string WithNumber(std::string text, std::size_t number) {
    for (auto at = text.find('%'); at != std::string::npos; at = text.find('%')) {
        text.replace(at, 1, std::to_string(number));
    }
    return text;
}

}  // namespace

PLATFORM_TYPE(OrderPizzaMinigame, Tarnwick::Components::MiniGame);
PLATFORM_TYPE(OrderPizzaView, Component);

void OrderPizzaMinigame::Describe(Type<OrderPizzaMinigame>& type) {
    type.Field("solution", &OrderPizzaMinigame::solution)
        .Field("buttons", &OrderPizzaMinigame::buttons)
        .Field("icons", &OrderPizzaMinigame::icons)
        .Field("timelineController", &OrderPizzaMinigame::timelineController)
        .Field("cam", &OrderPizzaMinigame::cam)
        .Field("canOrder", &OrderPizzaMinigame::canOrder)
        .Field("seq_template", &OrderPizzaMinigame::seq_template)
        .Field("seq_start", &OrderPizzaMinigame::seq_start);
}

void OrderPizzaMinigame::StartGame() {
    // A second start drops the ring in progress, so two routines cannot both turn the game on.
    ringing.Stop();
    ringing = Start(Ring());
}

Routine OrderPizzaMinigame::Ring() {
    timelineController->Run(seq_start);
    for (const auto& icon : icons) icon->value = PizzaTopping::question;
    co_await Seconds(kRingSeconds);
    MiniGame::StartGame();
    ResetGame();
}

void OrderPizzaMinigame::CloseGame() {
    // Without this, a game closed during the ring would come on afterwards.
    ringing.Stop();
    MiniGame::CloseGame();
}

void OrderPizzaMinigame::ResetGame() {
    MiniGame::ResetGame();
    activeControls = true;
    selection.clear();
}

void OrderPizzaMinigame::OnFrame() {
    hover = false;
    if (!gameOn || !canOrder->activeInHierarchy()) return;
    if (selection.size() == solution.size()) {
        // Order counts: tomato, olive does not match olive, tomato.
        if (selection != solution) return Report(1);
        Report(0);
    }
    if (ControlsSettings::isTouchMouse()) ReadPointer();
}

void OrderPizzaMinigame::ReadPointer() {
    const Ray ray = cam->ScreenPointToRay(MiniGamePointer::mousePosition());
    const auto hit = std::ranges::find_if(buttons, [&](const auto& button) { return button->CollidesWithRay(ray); });
    hover = hit != buttons.end();
    if (hover && MiniGamePointer::MouseIsClickDown()) Click(**hit);
}

void OrderPizzaMinigame::Click(PizzaButton& button) {
    // The pad does not wait for `canOrder`, so it could run past the end of the order, or over the verdict's segment.
    const std::size_t picks = selection.size();
    // The smaller size also keeps `icons[picks]` in range: with 4 toppings in the solution and 5
    // icons, picks 0 to 3 pass and the next is refused.
    if (!gameOn || !activeControls || picks >= std::min(solution.size(), icons.size())) return;

    button.Click(static_cast<int>(picks));
    icons[picks]->value = button.value;
    icons[picks]->Show();
    selection.push_back(button.value);
    // The pick is already in the list, so the first one runs segment 1, though its sound was given
    // 0.
    timelineController->Run(WithNumber(seq_template, selection.size()));
}

void OrderPizzaMinigame::Report(int outcome) {
    // With this off `Click` refuses picks until `ResetGame`, and the emptied selection keeps the
    // next frame from judging the same order again.
    activeControls = false;
    selection.clear();
    onGameOver(outcome);
}

ActionCommand OrderPizzaMinigame::getCursorCommand() const {
    return hover ? ActionCommand::USE : ActionCommand::NONE;
}

}  // namespace Vesk::MiniGames::OrderPizza
