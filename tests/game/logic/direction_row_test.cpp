/*
 * Presses the two buttons of a small row whose solution is Up and X, and follows what is reported:
 * 0 for a win, 1 for going back. A button ignores presses while it is down, and the row is judged
 * after a pause, so the tests let time run between presses.
 */
#include <gtest/gtest.h>

#include "game/minigames/logic/direction_row/dragon_button.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::DragonButtons {
namespace {

struct DirectionRow : testing::Test {
    DirectionRow() {
        game.onGameOver.Add(&game, [this](int outcome) { outcomes.push_back(outcome); });
        game.StartGame();
    }

    TestScene scene{R"(
- name: Row
  CanvasGroup: {}
  CanvasFader: {canvasGroup: ., timer: 0.2}
  DragonMinigame: {solution: [Up, X], buttons: [A, B], canvasFader: .}
  children:
    - {name: A, Image: {}, DragonButton: {spriteHolder: .}}
    - {name: B, Image: {}, DragonButton: {spriteHolder: ., value: Right}}
)"};
    DragonMinigame& game = scene.Find<DragonMinigame>();
    std::vector<int> outcomes;
};

TEST_F(DirectionRow, BackReportsOneAndAButtonThatIsDownTakesNoPress) {
    game.buttons[0]->OnButtonClick();
    game.buttons[0]->OnButtonClick();
    // The first press turns the value to Up; a second one that counted would have moved it on.
    EXPECT_EQ(game.buttons[0]->value, DragonMinigame::States::Up);
    game.OnBackClick();
    scene.Run(2);
    EXPECT_EQ(outcomes, std::vector{1});
}

TEST_F(DirectionRow, ARowSetAllThroughAndWrongSaysNoOnceLeftAlone) {
    game.buttons[0]->OnButtonClick();
    scene.Run(2);
    EXPECT_FALSE(scene.Logged("Row says no")) << "a button is still untouched";
    game.buttons[0]->OnButtonClick();
    // Lets the button come up again.
    scene.Run(0.3);
    game.buttons[1]->OnButtonClick();
    scene.Run(1);
    EXPECT_FALSE(scene.Logged("Row says no")) << "too soon";
    // The refusal falls between one and two seconds after the last press, and a wrong row does not
    // end the game.
    scene.Run(1);
    EXPECT_TRUE(scene.Logged("Row says no"));
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(DirectionRow, BackCannotSpoilTheWin) {
    // One press each turns the buttons to Up and X, which solves the row; going back while the win
    // is pending must not add a 1.
    for (DragonButton* button : game.buttons) button->OnButtonClick();
    scene.Run(0.3);
    game.OnBackClick();
    EXPECT_TRUE(outcomes.empty());
    scene.Run(0.6);
    EXPECT_EQ(outcomes, std::vector{0});
}

}  // namespace
}  // namespace Vesk::MiniGames::DragonButtons
