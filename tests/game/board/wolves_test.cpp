/*
 * Checks the wolves game first through its renderer, as pieces in the scene, and then through the
 * move functions on boards set up by hand.
 */
#include <gtest/gtest.h>

#include "game/minigames/board/wolves/wolf_renderer.h"
#include "game/minigames/board/wolves/wonfen_data_manipulator.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::WolfenSheep {
namespace {

using namespace WonfenDataManipulator;
using enum WolfBoard::Piece::Type;

TEST(Wolves, ANewGameShowsOneSheepAndFourWolves) {
    TestScene scene(R"(
- {name: Game, WolfController: {}, WolfRenderer: {controller: ., sheepCutout: Sheep, wolfCutout: Wolf}}
- {each: {kind: [Sheep, Wolf]}, name: $kind, active: false, PieceRenderer: {}}
)");
    scene.Frames();
    scene.Find<WolfController>().NewGame();
    scene.Frames();
    const auto views = Scenes::FindAll<PieceRenderer>();
    // One sheep and four wolves make five; the two inactive cutouts are not among them.
    ASSERT_EQ(views.size(), 5U);
    EXPECT_EQ(views.front()->name(), "Sheep");
    EXPECT_EQ(views.front()->node().position(), Vec3(4, 0, 0));
    EXPECT_EQ(views.back()->node().position(), Vec3(7, 7, 0));
}

TEST(Wolves, OnlyFreeDiagonalStepsOfTheSideToMoveAreListed) {
    // The sheep stands on the edge at 4, 0. Of its two diagonal squares 5, 1 holds the wolf, which
    // leaves 3, 1.
    WolfBoard board{8, 8, {{Sheep, 0, 4, 0}, {Wolf, 10, 5, 1}}};
    const auto moves = GetAllValidMoves(board);
    ASSERT_EQ(moves.size(), 1U);
    const WolfBoard next = MakeMove(board, moves.front());
    EXPECT_EQ(next.GetSheep(), (WolfBoard::Piece{Sheep, 0, 3, 1}));
    // The sheep taken from `board` is still at 4, 0, while `next` has it at 3, 1.
    EXPECT_THROW(MakeMove(next, {board.GetSheep(), 2, 2}), std::invalid_argument) << "a stale piece";

    board.SetPiece({Wolf, 11, 3, 1});
    EXPECT_TRUE(WolvesWon(board));
    board.turn = 2;
    EXPECT_FALSE(WolvesWon(board));
    // Each wolf has four diagonals, one of them taken by the sheep, so the two have three moves
    // each.
    EXPECT_EQ(GetAllValidMoves(board).size(), 6U);
}

}  // namespace
}  // namespace Vesk::MiniGames::WolfenSheep
