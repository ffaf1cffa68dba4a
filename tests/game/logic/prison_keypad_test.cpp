/*
 * Tests the prison keypad, where a chicken pecks the keys one after another and taps made
 * meanwhile wait their turn. The fixture loads the real scene, sets its own solution and records
 * outcomes; Press taps digits with a chosen pause, so a test can be slower or faster than the
 * pecking.
 */
#include <gtest/gtest.h>

#include "game/minigames/logic/keypads/prison/keypad_button_prison.h"
#include "game/minigames/logic/keypads/prison/prison_minigame.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::Prison {
namespace {

constexpr double kPeckSeconds = 0.7;

class PrisonKeypad : public testing::Test {
protected:
    PrisonKeypad() {
        game.solution = "1234";
        game.onGameOver.Add([this](int outcome) { outcomes.push_back(outcome); });
        scene.Frames();
        game.StartGame();
    }

    void Press(std::string_view digits, double secondsEach = kPeckSeconds) {
        for (const char digit : digits) {
            // The buttons lie in the order of their digits from 1, so '1' is index 0. A 0 has no
            // button here and must not be passed.
            game.buttons.at(digit - '1')->OnButtonClick();
            scene.Run(secondsEach);
        }
    }

    TestScene scene{R"(
- {name: BlanketDown, GameEvent: {}}
- include: scenes/prison/keypad
)"};
    PrisonMinigame& game = scene.Find<PrisonMinigame>();
    std::vector<int> outcomes;
};

TEST_F(PrisonKeypad, TakesEachKeyOnceAndKeepsThoseTappedWhileTheChickenPecks) {
    Press("21", 0.1);
    scene.Run(kPeckSeconds);
    EXPECT_EQ(game.currentSolution, "21") << "the 1 waited for her";
    Press("21");
    EXPECT_EQ(game.currentSolution, "21");
}

TEST_F(PrisonKeypad, ACodeTappedFasterThanTheChickenPecksOpensInItsOrder) {
    // The second 2 is refused because its key is already used, which leaves 1234. At 0.4 seconds a
    // tap, the pecking falls behind and catches up in the run below.
    Press("12234", 0.4);
    scene.Run(4);
    EXPECT_EQ(outcomes, std::vector{0});
}

TEST_F(PrisonKeypad, AWrongCodeFreesTheKeysAndHalfACodeWaits) {
    Press("4321");
    scene.Run(3);
    EXPECT_FALSE(game.gameOn);
    game.StartGame();
    Press("12");
    game.CloseGame();
    game.StartGame();
    // The 12 entered before the close is still there. The 2 is refused as used, and 3 and 4
    // complete 1234.
    Press("234");
    scene.Run(3);
    EXPECT_EQ(outcomes, (std::vector{1, 0}));
}

TEST_F(PrisonKeypad, NothingInterruptsTheOpeningOnceTheCodeIsIn) {
    Press("123");
    Press("4", 0.02);
    while (outcomes.empty()) {
        game.OnBackClick();
        // Checked again because the back click may itself have brought the outcome, and a restart
        // after that would no longer test the opening.
        if (outcomes.empty()) game.OnRestartClick();
        scene.Frames();
    }
    EXPECT_EQ(outcomes, std::vector{0});
}

}  // namespace
}  // namespace Vesk::MiniGames::Prison
