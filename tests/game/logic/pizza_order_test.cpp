/*
 * Runs the pizza order from its real scene, with a stand-alone timeline whose segments last one
 * second each, so that the tests can place their calls before or after the cook's answer. The
 * fixture records outcomes and starts the game; Pick then clicks toppings by name.
 */
#include <gmock/gmock.h>

#include "framework/pnc/timeline/timeline_controller.h"
#include "game/minigames/logic/pizza_order/order_pizza_minigame.h"
#include "platform/audio/sound_emitter.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames::OrderPizza {
namespace {

using testing::ElementsAre;

class PizzaOrder : public testing::Test {
protected:
    PizzaOrder() {
        game.onGameOver.Add([this](int outcome) { outcomes.push_back(outcome); });
        game.StartGame();
    }

    void Pick(std::string_view topping) {
        game.Click(scene.Find<PizzaButton>(fmt::format("OrderView/OrderGame/{}", topping)));
    }

    // Members are initialised in the order they are declared, so the scene must stay above the
    // game that is looked up in it.
    Tarnwick::Controls::InputScene scene{R"(
- include: scenes/park/order
- name: STATES
  TimelineController: {}
  Director: {segments: {call_in: {length: 1}, call_choose$n: {each: {n: 1..3}, length: 1}}}
)"};
    OrderPizzaMinigame& game = scene.Find<OrderPizzaMinigame>();
    std::vector<int> outcomes;
};

TEST_F(PizzaOrder, ClosingBeforeTheCookAnswersCancelsTheStart) {
    scene.Run(1);
    // One second in, the start is still under way. The three seconds after the close give a start
    // that was not cancelled time to show itself.
    game.CloseGame();
    scene.Run(3);
    EXPECT_FALSE(game.gameOn);
    EXPECT_EQ(scene.layers().currentLayer(), Tarnwick::Controls::InputLayer::PointAndClick);
}

TEST_F(PizzaOrder, IgnoresPicksBeyondTheOrderAndJudgesOnceTheCookListens) {
    scene.Run(3.1);
    // The order takes three toppings. Leaf is the fourth, so the marker stays at call_choose3, and
    // icon 1 shows the second pick, Tomato.
    for (const char* topping : {"Mushrooms", "Tomato", "Olive", "Leaf"}) Pick(topping);
    EXPECT_EQ(game.timelineController->currentMarker, "call_choose3");
    EXPECT_EQ(game.icons[1]->tlController->currentMarker, "in_tomato");
    EXPECT_EQ(game.buttons[3]->audioTrigger->GetParameter("PizzaOrderOrder"), 2);
    scene.Run(1);
    EXPECT_TRUE(outcomes.empty());

    // The full order stays unjudged while this node is inactive; once it is active, one outcome
    // follows.
    game.canOrder->SetActive(true);
    scene.Run(1);
    EXPECT_THAT(outcomes, ElementsAre(0));
}

}  // namespace
}  // namespace Vesk::MiniGames::OrderPizza
