/*
 * Tests the fox and geese match from its rules up to its ending in the scene, then measures its
 * difficulty over seeded matches. Most tests place the pieces with Arrange and then ask the board
 * for a verdict or a score, or let the controller run until it reports a winner. Squares are
 * written as x and z: the fox starts at z = 7 and wants to reach z = 0, while the geese climb
 * towards him.
 */
#include <gtest/gtest.h>

#include "game/boardgame/ai/monte_carlo_move_maker.h"
#include "game/boardgame/pieces/fox_and_goose.h"
#include "game/boardgame/scene/game_board.h"
#include "game/minigames/board/fox_and_geese/fox_game_controller.h"
#include "game/minigames/board/fox_and_geese/min_max_geese_move_maker.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::FoxAndGeese {
namespace {

using namespace GraphGame;
using Square = std::pair<int, int>;

struct Position {
    Square fox;
    std::array<Square, 4> geese;
};

class FoxMatch : public testing::Test {
protected:
    FoxMatch() {
        // Every report is kept, not just the last, so a test can also notice an outcome that is
        // announced twice.
        game.onGameOver.Add([this](int winner) { outcomes.push_back(winner); });
        scene.Frames();
    }

    Board& board() const { return *game.boardGame->board; }
    const Fox& fox() const { return *board().state->GetCell<Fox>(); }

    void Arrange(const Position& position, int toMove) const {
        // Works on a copy of the original state, so each case starts from the same pieces and a
        // restart still finds the true opening.
        const StatePtr state = game.boardGame->originalState->Clone();
        state->GetCell<Fox>()->p = {position.fox.first, 1, position.fox.second};
        auto square = position.geese.begin();
        for (Goose* goose : state->GetCells<Goose>()) {
            // Geese take their squares in the order in which the state lists them; the positions
            // must name exactly as many squares as there are geese.
            goose->p = {square->first, 1, square->second};
            ++square;
        }
        // The step also decides whose turn it is, so the player's number serves as the step. The
        // copied list of legal moves belongs to the old squares and has to go.
        state->step = toMove;
        state->legalMoves.reset();
        board().state = state;
    }

    void AwaitFox() {
        // The fox moves first, so step 1 means that he has moved and the geese are next. A failed
        // assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(scene.RunUntil([this] { return board().state->step == 1; }));
        scene.Run(1);
    }

    TestScene scene{R"(
- {name: ShowRules, active: false, Interaction: {}}
- include: scenes/prison/fox_and_geese
)"};
    FoxGameController& game = scene.Find<FoxGameController>();
    std::vector<int> outcomes;
};

TEST_F(FoxMatch, IsDecidedByEscapeOrByHavingNoMove) {
    const std::tuple<const char*, Position, int, int> kCases[] = {
        {"open", {{4, 7}, {{{1, 0}, {3, 0}, {5, 0}, {7, 0}}}}, kFoxPlayer, -1},
        {"home", {{1, 0}, {{{3, 0}, {5, 0}, {7, 0}, {4, 1}}}}, kGeesePlayer, kFoxPlayer},
        {"past", {{0, 3}, {{{3, 2}, {5, 2}, {7, 2}, {2, 3}}}}, kGeesePlayer, kFoxPlayer},
        {"edge of the cone", {{0, 3}, {{{2, 1}, {5, 2}, {7, 2}, {2, 3}}}}, kGeesePlayer, -1},
        {"cornered", {{0, 7}, {{{1, 6}, {3, 0}, {5, 0}, {7, 0}}}}, kFoxPlayer, kGeesePlayer},
        {"geese stuck", {{6, 7}, {{{7, 6}, {0, 7}, {2, 7}, {4, 7}}}}, kGeesePlayer, kFoxPlayer},
    };
    for (const auto& [name, position, toMove, winner] : kCases) {
        Arrange(position, toMove);
        // In the case named past, the goose at (3, 2) is one row below the fox but three columns
        // away, too far to get in his way. At the edge of the cone, the goose at (2, 1) is two
        // rows below and two columns away, so the match goes on.
        board().CheckBoard();
        EXPECT_EQ(board().state->over ? board().state->winner : -1, winner) << name;
    }
}

TEST_F(FoxMatch, ScoresAClosedWallByHowFarItHasCome) {
    const std::pair<Position, int> kCases[] = {
        {{{4, 7}, {{{1, 0}, {3, 0}, {5, 0}, {7, 0}}}}, 100}, {{{4, 7}, {{{1, 0}, {3, 0}, {5, 0}, {6, 1}}}}, 101},
        {{{4, 7}, {{{1, 2}, {3, 2}, {4, 3}, {6, 3}}}}, 110}, {{{4, 7}, {{{1, 0}, {2, 1}, {4, 1}, {6, 1}}}}, 103},
        {{{4, 7}, {{{6, 1}, {4, 1}, {2, 1}, {1, 2}}}}, 105}, {{{4, 7}, {{{6, 1}, {4, 1}, {3, 2}, {1, 2}}}}, 106},
        {{{4, 7}, {{{6, 1}, {5, 2}, {3, 2}, {1, 2}}}}, 107}, {{{4, 7}, {{{0, 1}, {3, 0}, {5, 0}, {7, 0}}}}, -1},
        {{{4, 7}, {{{1, 0}, {3, 0}, {5, 0}, {6, 3}}}}, -3},  {{{7, 2}, {{{1, 2}, {3, 2}, {4, 3}, {6, 3}}}}, INT_MIN},
    };
    for (const auto& [position, score] : kCases) {
        Arrange(position, kFoxPlayer);
        // A closed wall scores 100 plus the rows of its geese: rows 2, 2, 3 and 3 give 110. A gap
        // brings the score below zero, and a fox with no goose on a lower row gives INT_MIN.
        EXPECT_EQ(board().Score(), score);
    }
}

TEST_F(FoxMatch, TheComputersGeeseKeepTheirWallClosed) {
    Arrange({{3, 4}, {{{1, 0}, {3, 0}, {5, 0}, {7, 0}}}}, kGeesePlayer);
    board().DoAction(MinMaxGeeseMoveMaker(1).Search(board()).value());
    // The value 101 means that one goose went up one row and the wall stayed closed. Stepping from
    // (1, 0) to (0, 1) would have opened it and scored -1.
    EXPECT_EQ(board().Score(), 101);
}

TEST_F(FoxMatch, TheFoxOpensAgainAfterARestart) {
    game.StartGame();
    AwaitFox();
    int restarts = 0;
    game.boardGame->onRestart.Add([&] { ++restarts; });
    game.OnRestartClick();
    // One click raises the event three times, so listeners have to bear repeated calls.
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(fox().p.z, 7);
    // The restart puts the step back, so the same wait works again for the fox's new first move.
    AwaitFox();
    EXPECT_EQ(fox().p.z, 6);
    EXPECT_EQ(game.counter, 1);
}

TEST_F(FoxMatch, AnEscapedFoxWalksHomeBeforeTheOutcome) {
    game.StartGame();
    AwaitFox();
    Arrange({{0, 3}, {{{2, 1}, {5, 2}, {7, 2}, {2, 3}}}}, kGeesePlayer);
    // The goose leaves (2, 1) for (3, 2), which turns the undecided cone position into the one
    // already won by the fox.
    game.boardGame->DoAction(board().state->GetCellXZ(2, 1), ActionType::MoveUpRight);
    ASSERT_TRUE(scene.RunUntil([this] { return game.inFinish; }));
    // A restart during the finish must neither stop the walk nor lose the outcome. The three extra
    // seconds below leave time for a second report, which the last check would catch.
    game.OnRestartClick();
    ASSERT_TRUE(scene.RunUntil([this] { return !outcomes.empty(); }));
    scene.Run(3);
    EXPECT_EQ(fox().p.z, 0);
    EXPECT_EQ(game.winLose->stateName(), "X");
    EXPECT_EQ(outcomes, std::vector{kFoxPlayer});
}

TEST_F(FoxMatch, AFoxWithNoWayDownEndsHisWalkWhereHeIs) {
    game.StartGame();
    AwaitFox();
    Arrange({{6, 7}, {{{7, 6}, {5, 6}, {2, 7}, {4, 7}}}}, kGeesePlayer);
    // The result is set by hand because the test is about the walk alone. Geese on (5, 6) and (7,
    // 6) hold both squares below the fox, so the walk must end without a step and still report him
    // as winner.
    board().state->over = board().state->win = true;
    game.WaitAndPlay();
    ASSERT_TRUE(scene.RunUntil([this] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, std::vector{kFoxPlayer});
}

/// A match from the scene's start against the computer's fox: the geese one move ahead (the best score after their own
/// move), or at random. Whether the geese won.
bool GeeseWin(const Board& start, bool atRandom, Platform::Random& random) {
    constexpr int kLongestMatch = 200;
    const auto board = start.Clone();
    board->state->gameId = random.Range(0, INT_MAX);
    board->state->legalMoves.reset();
    while (!board->state->over && board->state->step < kLongestMatch) {
        std::optional<BoardAction> move;
        if (board->currentPlayer() == kFoxPlayer) {
            // The search gets its seed from the match's generator, so a whole match can be
            // repeated from one number.
            move = AI::MonteCarlo::MonteCarloMoveMaker(kFoxPlayer).Search(*board, random.Range(0, INT_MAX));
        } else if (atRandom) {
            const Moves moves = board->GetLegalMoves(kGeesePlayer);
            move = moves.at(random.Range(0, static_cast<int>(moves.size())));
        } else {
            move = MinMaxGeeseMoveMaker(1).Search(*board);
        }
        board->DoAction(move.value());
    }
    // A match cut off at 200 steps counts as not won by the geese.
    return board->state->over && board->state->winner == kGeesePlayer;
}

TEST_F(FoxMatch, AChildWhoLooksOneMoveAheadSoonCornersTheFoxAndOneWhoMovesAtRandomDoesNot) {
    constexpr int kSeeds = 10;
    constexpr int kRandomSeeds = 30;
    constexpr int kMatches = 3;
    const auto soonWon = [&](int seed, bool atRandom) {
        Platform::Random random(static_cast<std::uint64_t>(seed));
        for (int match = 0; match < kMatches; ++match) {
            // The first win ends the series, so a seed counts once however many matches it might
            // have won.
            if (GeeseWin(board(), atRandom, random)) return true;
        }
        return false;
    };
    int won = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) won += soonWon(seed, false);
    int wonAtRandom = 0;
    for (int seed = 1; seed <= kRandomSeeds; ++seed) wonAtRandom += soonWon(seed, true);
    EXPECT_GE(won, 9) << "of " << kSeeds << " children who look one move ahead, within " << kMatches << " matches";
    EXPECT_EQ(wonAtRandom, 0) << "of " << kRandomSeeds << " who move at random";
}

}  // namespace
}  // namespace Vesk::MiniGames::FoxAndGeese
