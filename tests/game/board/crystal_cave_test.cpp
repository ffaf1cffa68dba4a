/*
 * Puts crystals on a bare board and checks where light goes, how its colours mix and when a goal
 * is met. Put adds pieces through the fixture's shared board, and WakeAndCheck then wakes the
 * sources, traces the light and reports a win. Coordinates run from the lower left, so Down lowers
 * y.
 */
#include <map>

#include <gtest/gtest.h>

#include "game/minigames/board/crystal_cave/model/dragon_board.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::DragonCave {
namespace {

using Direction = Cell::Direction;
using enum LightColor;

/// An 8 by 5 board, to put crystals on.
struct CrystalCave : testing::Test {
    CrystalCave() {
        board.state->gridMode = true;
        board.state->zBased = false;
        board.state->width = 8;
        board.state->height = 5;
    }

    template <class Kind>
    int Put(int x, int y, LightColor color = White, Direction direction = Direction::Up) {
        auto crystal = std::make_shared<Kind>();
        crystal->id = static_cast<int>(board.state->cells.size()) + 1;
        crystal->color = color;
        crystal->direction = direction;
        board.state->SetCell(crystal, {x, y, 0});
        return crystal->id;
    }

    bool WakeAndCheck() {
        // The waking has to come first: a check on a board whose sources still sleep finds no win.
        board.WakeUp();
        board.CheckBoard();
        return board.state->win;
    }

    DragonBoard board{std::make_shared<BoardState>()};
};

TEST(LightColors, AddUpAndNeverLeaveThePalette) {
    const std::tuple<LightColor, LightColor, LightColor> mixes[]{
        {White, Red, Red},    {Red, Red, Red},     {Red, Yellow, Orange},    {Yellow, Blue, Green},
        {Green, Blue, Green}, {Red, Orange, Blue}, {Orange, Magenta, Black}, {Black, Red, Black}};
    // White leaves the other colour as it is and black swallows it. Not every result is a
    // painter's mix: red with orange gives blue. Both orders are tried, since rays may meet in
    // either.
    for (const auto& [a, b, mix] : mixes) {
        EXPECT_EQ(DragonBoard::CombineColor(a, b), mix) << EnumName(a) << " and " << EnumName(b);
        EXPECT_EQ(DragonBoard::CombineColor(b, a), mix);
    }
}

TEST_F(CrystalCave, ASlidCrystalStopsAtABlockThatItsLightPassesThrough) {
    Put<SourceCrystal>(0, 2, Yellow, Direction::Right);
    Put<ColorCrystal>(2, 2, Blue);
    Put<BlockCrystal>(4, 1);
    Put<GoalCrystal>(4, 0, Green);
    const int turner = Put<DirectionalCrystal>(4, 4, White, Direction::Down);
    EXPECT_FALSE(WakeAndCheck());
    // The crystal stands in the top row, so only left, right and down remain.
    EXPECT_EQ(board.GetLegalMoves(*board.state->GetCell(turner)).size(), 3u);

    ASSERT_TRUE(board.Move(turner, Direction::Down));
    // It slides from y = 4 and halts above the block at y = 1. There it catches the yellow beam,
    // turned green by the blue crystal, and sends it down through the block to the goal.
    EXPECT_EQ(board.state->GetCell(turner)->p.y, 2);
    EXPECT_TRUE(board.state->win && board.state->over);
}

TEST_F(CrystalCave, AGoalNeedsAnAwakeSourceAndTheSideThatItFaces) {
    Put<SourceCrystal>(0, 0, Red, Direction::Right);
    const int goal = Put<GoalCrystal>(3, 0, Red, Direction::Left);
    board.CheckBoard();
    EXPECT_FALSE(board.state->win);
    EXPECT_TRUE(WakeAndCheck());
    board.state->GetCell(goal)->direction = Direction::Right;
    // The light still arrives from the left, but the goal now faces right. The earlier win must be
    // withdrawn, not kept.
    EXPECT_FALSE(WakeAndCheck());
}

TEST_F(CrystalCave, TwoRaysThatLeaveACrystalTogetherMix) {
    Put<SourceCrystal>(0, 2, Red, Direction::Right);
    Put<SourceCrystal>(7, 2, Yellow, Direction::Left);
    Put<DirectionalCrystal>(4, 2, White, Direction::Down);
    Put<GoalCrystal>(4, 0, Orange);
    EXPECT_TRUE(WakeAndCheck());
}

TEST_F(CrystalCave, LightCaughtBetweenTwoCrystalsEnds) {
    Put<SourceCrystal>(0, 0, Red, Direction::Right);
    Put<DirectionalCrystal>(2, 0, White, Direction::Right);
    Put<DirectionalCrystal>(5, 0, White, Direction::Left);
    WakeAndCheck();
    // The rays run from the source to the first crystal, on to the second, and back. The next
    // would repeat the second ray, so tracing has to stop there.
    EXPECT_EQ(board.rays.size(), 3u);
}

}  // namespace
}  // namespace Vesk::MiniGames::DragonCave
