/*
 * Loads a seat for a computer player that has no move maker, asks it for a turn and checks that
 * the board keeps its step and its number of legal moves.
 */
#include <gtest/gtest.h>

#include "game/boardgame/ai/move_maker.h"
#include "game/boardgame/model/pawn.h"
#include "tests/game/boardgame/test_boards.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::GraphGame::AI {
namespace {

TEST(PlayAI, ASeatForAComputerPlayerLoadsAndLeavesTheBoardAsItWas) {
    TestScene scene("- {name: Seat, PlayAI: {}}");
    scene.Frames();
    auto& seat = scene.Find<PlayAI>("Seat");
    EXPECT_EQ(seat.moveMaker, nullptr);

    RaceBoard board(Grid(4, 5));
    Put<Pawn>(*board.state, 1, 1, 0);
    const auto moves = board.GetLegalMoves().size();
    seat.PlayTurn(board);
    // Gives anything that PlayTurn put off a frame in which to show.
    scene.Frames();
    EXPECT_EQ(board.state->step, 0);
    EXPECT_EQ(board.GetLegalMoves().size(), moves);
}

}  // namespace
}  // namespace Vesk::MiniGames::GraphGame::AI
