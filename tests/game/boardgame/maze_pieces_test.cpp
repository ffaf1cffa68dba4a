/*
 * Small z-based mazes are set up in code, played a turn at a time and then asked where the pieces
 * stand and who has won. The fixture's Turn moves the boy and then runs AfterStep, which is when
 * the soldier and the monster answer. A move replaces the board's state, so pieces are looked up
 * afresh after it instead of being held by reference. The last test leaves the fixture aside and
 * gives a walled board to the A* solver, replaying its answer to prove it.
 */
#include <gtest/gtest.h>

#include "game/boardgame/ai/a_star_solver.h"
#include "game/boardgame/maze/go_pawn.h"
#include "game/boardgame/maze/monster.h"
#include "game/boardgame/maze/old_black.h"
#include "game/boardgame/maze/soldier.h"
#include "game/boardgame/maze/star.h"
#include "game/minigames/board/pawn_maze/go_board.h"
#include "tests/game/boardgame/test_boards.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

using enum Cell::Direction;

class Maze : public testing::Test {
protected:
    template <class Kind>
    Kind& Add(int x, int z, Cell::Direction direction = Up) {
        return Put<Kind>(*board.state, x, z, 0, direction);
    }
    // Searches the current state by type, so it is meant for kinds that stand on the board once.
    // Call it again after a turn, since the piece may then be another object.
    template <class Kind>
    const Kind& The() const {
        return *board.state->GetCell<Kind>();
    }
    // A failed ASSERT_TRUE leaves this helper alone, not the test that called it; the checks after
    // the call still run.
    void Turn(Cell::Direction way) {
        ASSERT_TRUE(board.Move(&The<GoPawn>(), way));
        board.AfterStep(false);
    }

    GO::GOBoard board{Grid(6, 6, true)};
};

TEST_F(Maze, StarsOpenTheExitButTheExitWinsWithoutThem) {
    Add<GoPawn>(0, 0);
    Add<Star>(1, 0);
    Add<Goal>(1, 1);
    // Keeping the pointer is enough to go back, because a move builds a new state and leaves this
    // one as it was.
    const StatePtr start = board.state;
    Turn(UpRight);
    EXPECT_TRUE(board.state->win);
    EXPECT_FALSE(The<Goal>().isOpen);

    board.state = start;
    Turn(Right);
    EXPECT_TRUE(The<Star>().taken);
    EXPECT_TRUE(The<Goal>().isOpen);
    EXPECT_FALSE(board.state->over);
}

TEST_F(Maze, ASoldierTurnsAtTheEdgeAndCatchesTheBoyFromTheNextSquare) {
    Add<GoPawn>(0, 2);
    Add<Soldier>(2, 0, Down);
    Turn(Right);
    // On a z-based board the middle number is the layer, so this is column 2, row 0: the soldier
    // has spent the turn without leaving its square.
    EXPECT_EQ(The<Soldier>().p, Int3(2, 1, 0));
    Turn(DownRight);
    EXPECT_EQ(The<Soldier>().p, Int3(2, 1, 0));
    EXPECT_TRUE(board.state->over);
    EXPECT_FALSE(board.state->win);
}

TEST_F(Maze, TheMonsterWalksToWhereItLastSawTheBoy) {
    Add<GoPawn>(4, 1);
    Add<Monster>(0, 0);
    Turn(Down);
    Turn(Up);
    EXPECT_EQ(The<Monster>().p, Int3(2, 1, 0));
    // The target is row 0, where the boy stood after his first move, although he is back on row 1
    // by now.
    EXPECT_EQ(The<Monster>().target, Int3(4, 1, 0));
    Turn(DownLeft);
    EXPECT_TRUE(The<Monster>().catchBoy);
    EXPECT_TRUE(board.state->over);
}

TEST_F(Maze, ConnectorsAdmitOnlyTheirOwnKind) {
    using enum SlotConnector::ConnectorType;
    board.state->gridMode = false;
    *board.state->slotConnectors = {{Pawn, {{0, 0, 0}}, {{1, 0, 0}}}, {Monster, {{2, 0, 0}}, {{1, 0, 0}}}};
    Add<GoPawn>(0, 0);
    // The using-enum above makes plain Monster mean the connector kind in this scope, so the
    // piece's class has to be qualified.
    Add<GraphGame::Monster>(2, 0);
    board.CheckBoard();
    EXPECT_FALSE(The<GraphGame::Monster>().canSee);
    EXPECT_FALSE(board.state->CanMove(The<GoPawn>(), {1, 1, 0}, {2, 1, 0}));
    Turn(Right);
    EXPECT_TRUE(The<GraphGame::Monster>().catchBoy);
}

TEST_F(Maze, AReachedShadowShowsAtItsPartnerOrTheNearestFreeOneOrNowhere) {
    OldBlack& entered = Add<OldBlack>(0, 0);
    OldBlack& partner = Add<OldBlack>(5, 5, Down);
    OldBlack& nearest = Add<OldBlack>(2, 0, Down);
    entered.connectedCellId = partner.id;
    const auto enter = [&] {
        // The flags are set again on each call, because the step before may have moved the shadow.
        entered.setIsShowing(true);
        partner.setIsShowing(false);
        nearest.setIsShowing(false);
        entered.BeforeStep(entered, Down, *board.state, board.deletedCells);
        return std::tuple(entered.isShowing(), partner.isShowing(), nearest.isShowing());
    };
    EXPECT_EQ(enter(), std::tuple(false, true, false));
    Add<Block>(5, 5);
    EXPECT_EQ(enter(), std::tuple(false, false, true));
    Add<Block>(2, 0);
    EXPECT_EQ(enter(), std::tuple(false, false, false));
}

TEST(AStarSolver, FindsTheWayRoundAWallOrSaysThatThereIsNone) {
    struct SelfChecking : GO::GOBoard {
        using GOBoard::GOBoard;
        bool useAfterStep() const override { return false; }
    } board(Grid(3, 3, true));
    Put<GoPawn>(*board.state, 0, 0);
    Put<Goal>(*board.state, 2, 0);
    Put<Block>(*board.state, 1, 0);
    Put<Block>(*board.state, 1, 1);
    std::optional<Moves> solution;
    // The callback has to run before Solve returns, since the tests read the solution straight
    // afterwards.
    const auto solve = [&] { AI::AStarSolver().Solve(board, [&](std::optional<Moves> moves) { solution = moves; }); };

    const StatePtr walledIn = board.state->Clone();
    solve();
    ASSERT_TRUE(solution);
    // Column 1 is open at row 2 alone: (0,0), (0,1), (1,2), (2,1), (2,0) makes four moves, two of
    // them diagonal.
    EXPECT_EQ(solution->size(), 4U);
    for (const BoardAction& move : *solution) board.DoAction(move);
    EXPECT_TRUE(board.state->win);

    Put<Block>(*walledIn, 1, 2);
    board.state = walledIn;
    solve();
    // The callback must deliver an empty result here; without a call the four moves of the first
    // search would still be stored.
    EXPECT_FALSE(solution);
}

}  // namespace
}  // namespace Vesk::MiniGames::GraphGame
