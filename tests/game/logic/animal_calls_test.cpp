/*
 * Plays the animal-calls totem from its real scene. A click first goes into the queue of picks and
 * reaches the selection when the boy has made the call, so tests run the scene until the row has
 * filled. Starting again empties both lists, and a full wrong row shakes before the loss is
 * reported.
 */
#include <gmock/gmock.h>

#include "game/minigames/logic/animal_calls/animal_button.h"
#include "game/minigames/logic/animal_calls/animal_calls_minigame.h"
#include "game/minigames/logic/animal_calls/animal_icon.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames::AnimalCalls {
namespace {

/// The forest's totem, started, with the boy ready to take picks.
class Totem : public testing::Test {
protected:
    // Picks are accepted after CanOrder, which has to follow StartGame.
    Totem() {
        game.StartGame();
        game.CanOrder();
    }

    AnimalButton& button(std::string_view name) const {
        return scene.Find<AnimalButton>(std::string("CallsGame/") + std::string(name));
    }

    Tarnwick::Controls::InputScene scene{R"(
- {name: MainCamera, Camera: {}}
- include: scenes/forest/calls
)"};
    AnimalCallsMinigame& game = scene.Find<AnimalCallsMinigame>();
};

TEST_F(Totem, PicksMadeWhileTheBoyCallsWaitTheirTurnAndCountOnlyInThisAttempt) {
    game.Click(button("Owl"));
    game.Click(button("Pig"));
    EXPECT_TRUE(game.selection.empty());
    EXPECT_THAT(game.picks, testing::ElementsAre(Animal::owl, Animal::pig));
    ASSERT_TRUE(scene.RunUntil([&] { return game.selection.size() == 2; }, 10));
    EXPECT_THAT(game.selection, testing::ElementsAre(Animal::owl, Animal::pig));

    game.Click(button("Owl"));
    game.StartGame();
    // Time passes so that a call begun in the old attempt could still land in the new one; it must
    // not.
    scene.Run(2);
    EXPECT_TRUE(game.selection.empty() && game.picks.empty());
}

TEST_F(Totem, AWrongRowShakesItsWrongCallsBeforeItIsLost) {
    std::vector<int> outcomes;
    game.onGameOver.Add([&](int outcome) { outcomes.push_back(outcome); });
    for (const char* name : {"Owl", "Pig", "Fox", "Cat"}) game.Click(button(name));
    EXPECT_FALSE(game.canOrder->active()) << "the row is full";

    // Keeps the greatest tilt seen at each place, because a shaken icon may be upright again by
    // the time the loss is reported.
    float mostTurned[4]{};
    ASSERT_TRUE(scene.RunUntil(
        [&] {
            for (int place = 0; place < 4; ++place) {
                const float z = std::abs(game.icons[place]->node().localEulerAngles().z);
                mostTurned[place] = std::max(mostTurned[place], z);
            }
            return !outcomes.empty();
        },
        20));
    EXPECT_THAT(outcomes, testing::ElementsAre(1));
    // Both values are at least zero, so a tiny sum means that neither icon turned.
    EXPECT_LT(mostTurned[0] + mostTurned[1], 0.01f) << "the owl and the pig were right";
    EXPECT_GT(mostTurned[2], 3);
    EXPECT_GT(mostTurned[3], 3);
}

}  // namespace
}  // namespace Vesk::MiniGames::AnimalCalls
