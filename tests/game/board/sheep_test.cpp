/*
 * Tests the sheep puzzle on fields of a single row, built as scene text by `Field`. The first test
 * asks the rules directly whether a push is allowed. The second plays two pushes through the
 * scene's board and the controller, then follows the celebration up to the reported outcome.
 */
#include "game/boardgame/sheep/sheep.h"

#include <gtest/gtest.h>

#include "game/boardgame/model/board_state.h"
#include "game/boardgame/sheep/dog.h"
#include "game/minigames/board/sheep/sukoban_board.h"
#include "game/minigames/board/sheep/sukoban_game_controller.h"
#include "platform/animation/animator.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::GraphGame {

namespace {

/// One row of a field, with the animator's dog.
std::string Field(std::string_view row) {
    // The row is spliced in as the layout's text: `D` is the dog, `S` a sheep, `o` a goal and `X`
    // a block.
    return std::string(R"(
- prefab: board/level_data
  with:
    pieces:
      - kind: Dog
        look: {name: Hound, DogRenderer: {animator: .}, Animator: {states: {cheer: Win, idle_R: right, idle_L: null}}}
      - kind: Sheep
        look: {name: Ewe, SheepRenderer: {animator: .}, Animator: {states: {dance: win, graze: v, idle: null}}}
      - {each: {other: [SheepGoal, Block]}, kind: $other, look: {name: Picture, CellRendererBase: {}}}
- {name: Pen, prefab: level/popup}
- {name: Fence, Puppet: {}}
- name: Game
  SukobanGameController: {gameBoard: Field, popupCam: Pen, fence: Fence, canPlayGo: Fence}
  children:
    - name: Field
      SukobanGameBoard: {zBased: false}
      BoardLayout: {legend: {D: Dog, S: Sheep, o: SheepGoal, X: Block}, rows: ")") +
           std::string(row) + "\"}";
}

TEST(SheepPuzzle, TheDogPushesOneSheepOntoAFreeSquare) {
    // Only the first row has a free square behind the sheep. The others put a second sheep, a
    // block or the field's edge there, or a block right before the dog.
    for (const auto& [row, moves] :
         {std::pair{"D S . o", true}, {"D S S o", false}, {"D S X o", false}, {"o D S", false}, {"D X S o", false}}) {
        TestScene scene(Field(row));
        Board& rules = *scene.Find<GameBoard>().board;
        EXPECT_EQ(rules.Move(rules.state->GetCell<Dog>(), Cell::Direction::Right), moves) << row;
        EXPECT_EQ(rules.state->GetCell<Dog>()->isPushing, moves) << row;
        if (moves) {
            // The sheep began at x 1 and has gone one square.
            EXPECT_EQ(rules.state->GetCell<Sheep>()->p.x, 2);
        }
    }
}

TEST(SheepPuzzle, TheLastSheepHomeStartsACelebrationThatARestartCannotStop) {
    TestScene scene(Field("D S . o"));
    scene.Frames(2);
    auto& game = scene.Find<SukobanGameController>();
    // An optional tells "nothing reported yet" from a reported outcome of 0.
    std::optional<int> outcome;
    game.onGameOver.Add([&](int value) { outcome = value; });
    game.StartGame();

    GameBoard& field = *game.gameBoard;
    // The sheep stands at x 1 and the goal at x 3, so the second push brings it home.
    for (int push = 0; push < 2; ++push) {
        field.DoAction(field.board->state->GetCell<Dog>(), ActionType::MoveRight);
        scene.Frames(2);
        ASSERT_TRUE(scene.RunUntil([&] { return !field.processingActions; }));
    }
    ASSERT_TRUE(game.finishingOff);
    game.OnRestartClick();
    scene.Run(0.5);
    const auto animators = field.node().FindAllBelow<Animator>();
    const auto shows = [&](std::string_view state) {
        return std::ranges::count(animators, state, &Animator::stateName);
    };
    EXPECT_EQ(shows("graze"), 1);
    // Half a second has passed already, so this checks at 4.0 seconds, when the dance and the
    // cheer show but no outcome has come. The last run ends at 4.4, by when it must have.
    scene.Run(3.5);
    EXPECT_EQ(shows("dance"), 1);
    EXPECT_EQ(shows("cheer"), 1);
    EXPECT_FALSE(outcome);
    scene.Run(0.4);
    EXPECT_EQ(outcome, 0);
}
}  // namespace

}  // namespace Vesk::MiniGames::GraphGame
