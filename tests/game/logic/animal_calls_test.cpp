#include <gmock/gmock.h>

#include "game/minigames/logic/animal_calls/animal_button.h"
#include "game/minigames/logic/animal_calls/animal_calls_minigame.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames::AnimalCalls {
namespace {

TEST(AnimalCalls, ACallCountsOnlyOnceItHasBeenMadeInThisAttempt) {
    Tarnwick::Controls::InputScene scene(R"(
- {name: MainCamera, Camera: {}}
- include: scenes/forest/calls
)");
    auto& game = scene.Find<AnimalCallsMinigame>();
    auto& owl = scene.Find<AnimalButton>("CallsGame/Owl");
    game.StartGame();
    game.CanOrder();

    game.Click(owl);
    game.Click(scene.Find<AnimalButton>("CallsGame/Pig"));
    EXPECT_TRUE(game.selection.empty());
    scene.Run(2);
    EXPECT_THAT(game.selection, testing::ElementsAre(Animal::owl));

    game.Click(owl);
    game.StartGame();
    scene.Run(2);
    EXPECT_TRUE(game.selection.empty());
}

}  // namespace
}  // namespace Vesk::MiniGames::AnimalCalls
