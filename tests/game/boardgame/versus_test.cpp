/*
 * Plays the versus game with a computer in one of the two seats and counts steps to see whose
 * moves were made. The computer must move once a turn, whether it opens or replies, and an answer
 * without a piece must turn into a random move. A search held back by SlowMoveMaker is then let go
 * after its game has been restarted, closed, replaced or destroyed.
 */
#include <future>

#include <gtest/gtest.h>

#include "game/boardgame/ai/mini_max_move_maker.h"
#include "game/boardgame/vs_board_minigame.h"
#include "tests/game/boardgame/board_scene.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

/// Its searches stand still until the test lets them go.
class SlowMoveMaker : public AI::MiniMaxMoveMaker {
public:
    explicit SlowMoveMaker(std::shared_future<void> released) : MiniMaxMoveMaker(3), released(std::move(released)) {}

    // The search asks this on its way, so waiting here holds it until the promise is kept.
    bool IsMinimizer(int player) const override {
        released.wait();
        return MiniMaxMoveMaker::IsMinimizer(player);
    }

private:
    std::shared_future<void> released;
};

struct Match : BoardScene {
    explicit Match(int computer = 1)
        : BoardScene(". . .\\n. . .\\n. . .\\n. . .\\na . b",
                     fmt::format("VSBoardMinigame: {{boardGame: Board, aiPlayers: {}}}", computer), true) {}

    VSBoardMinigame& match = Find<VSBoardMinigame>();

    int step() const { return board.board->state->step; }
};

TEST(VSBoardMinigame, TheComputerOpensOrRepliesOnceATurn) {
    Match opening(0);
    opening.Run(2);
    EXPECT_EQ(opening.step(), 1);
    opening.match.CloseGame();
    opening.match.StartGame();
    opening.Run(2);
    opening.Queue(ActionType::MoveUp, 1);
    opening.Run(2);
    // The computer opens, the player answers and the computer replies: three steps in the new
    // game.
    EXPECT_EQ(opening.step(), 3);
}

TEST(VSBoardMinigame, ASecondMoveOfThePlayerDoesNotTakeTheComputersTurn) {
    Match scene;
    scene.Queue(ActionType::MoveUp);
    scene.Queue(ActionType::MoveUp);
    scene.Run(2);
    EXPECT_EQ(scene.Square(), Int3(0, 1, 0));
    // One step is the player's and one the computer's; the second queued move came out of turn and
    // was dropped.
    EXPECT_EQ(scene.step(), 2);
}

TEST(VSBoardMinigame, AnAnswerWithoutAPieceBecomesARandomMove) {
    Match scene;
    scene.match.OnDone(BoardAction(nullptr, ActionType::None, scene.board.board->state->gameId, 0));
    scene.match.pendingMove.cellId = 0;
    scene.Frames(2);
    EXPECT_EQ(scene.step(), 1);
}

TEST(VSBoardMinigame, ASearchThatOutlivesItsGameDoesNoHarm) {
    enum class Then { Restart, Close, ChangeLevel, Quit };
    for (const Then then : {Then::Restart, Then::Close, Then::ChangeLevel, Then::Quit}) {
        Match scene;
        std::promise<void> release;
        scene.match.ai = std::make_shared<SlowMoveMaker>(release.get_future());
        // An odd step makes it the turn of seat 1, the computer's.
        scene.board.board->state->step = 1;
        scene.match.WaitAndPlay();
        // The match lets go of the maker while its search is held, so the search must not rely on
        // the match to keep it alive.
        scene.match.ai = nullptr;

        if (then == Then::Restart) scene.match.ResetGame();
        if (then == Then::Close) scene.match.CloseGame();
        if (then == Then::ChangeLevel) scene.Load("- {name: Elsewhere}");
        release.set_value();
        // Leaves the scope at once, so the scene is torn down while the released search may still
        // be running.
        if (then == Then::Quit) continue;
        scene.Run(1);
        EXPECT_FALSE(scene.Logged("Enqueue"));
        // After a restart the match is running again and turns the late answer away as belonging
        // to another game. After closing or changing level nothing is logged.
        EXPECT_EQ(scene.Logged("Wrong game "), then == Then::Restart);
    }
}

}  // namespace
}  // namespace Vesk::MiniGames::GraphGame
