/*
 * Checks the rules of the board model from the bottom up: integer coordinates, then moves as new
 * states, turn order and the shuffled move list, then the shapes and steps of single pieces, and
 * last the making of pieces by kind. Most boards come from Grid and are filled by Put, which
 * numbers the pieces and returns a reference that the state owns. Since a move swaps the board's
 * state, tests that go on after one look a piece up by its id.
 */
#include <gmock/gmock.h>

#include "framework/core/utils/seeded_random.h"
#include "game/boardgame/pieces/crab.h"
#include "game/boardgame/pieces/fox_and_goose.h"
#include "game/boardgame/pieces/gear.h"
#include "game/boardgame/pieces/slider_piece.h"
#include "game/boardgame/scene/level_data.h"
#include "tests/game/boardgame/test_boards.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

using Direction = Cell::Direction;
using testing::ElementsAre;

TEST(Int3, RoundsHalvesToEvenAndDrawsOnlyStraightLines) {
    EXPECT_EQ(Int3(Vec3(2.5, -0.5, 3.5)), Int3(2, 0, 4));
    // The line runs diagonally over x and z and comes back with y set to 0, whatever height its
    // ends had.
    EXPECT_THAT(Int3::GetHorizontalLine({2, 1, 0}, {0, 1, 2}),
                ElementsAre(Int3(2, 0, 0), Int3(1, 0, 1), Int3(0, 0, 2)));
    // Two across and three deep is neither straight nor diagonal, so there is no line.
    EXPECT_TRUE(Int3::GetHorizontalLine({0, 0, 0}, {2, 0, 3}).empty());
    // Ends that differ in height alone share one square on the plane, and that gives an empty line
    // too.
    EXPECT_TRUE(Int3::GetHorizontalLine({1, 0, 1}, {1, 5, 1}).empty());
}

TEST(Board, AMoveMakesANewStateAndLeavesTheOldOneAsItWas) {
    const StatePtr start = Grid(3, 4);
    const Pawn& pawn = Put<Pawn>(*start, 0, 0);
    const Block& block = Put<Block>(*start, 2, 2);
    // A deep copy to compare with; a second pointer to the start state would change along with it
    // and prove nothing.
    const StatePtr snapshot = start->Clone();
    OpenBoard board(start);

    EXPECT_FALSE(board.DoAction(BoardAction::Invalid));
    EXPECT_EQ(board.state, start);
    ASSERT_TRUE(board.Move(&pawn, Direction::Up));

    EXPECT_TRUE(start->Equals(*snapshot));
    EXPECT_EQ(board.state->GetCell(pawn.id)->p, Int3(0, 1, 1));
    EXPECT_EQ(board.state->step, 2) << "the move and the advance round";
    // Compares addresses: a piece that did not move is shared between the old state and the new
    // one, not copied.
    EXPECT_EQ(board.state->GetCell(block.id), &block);
    EXPECT_EQ(block.step, -1) << "searches on other threads share it";
}

TEST(Board, SidesAlternateUntilOneHasWon) {
    RaceBoard board(Grid(2, 3));
    const int first = Put<Pawn>(*board.state, 0, 0).id;
    const int second = Put<Pawn>(*board.state, 1, 1, 1).id;
    board.Move(first, Direction::Up);
    EXPECT_EQ(board.currentPlayer(), 1);
    board.Move(second, Direction::Up);
    // The second pawn has reached row 2, the top of three, so the game is won and the turn stays
    // with the winner.
    EXPECT_EQ(board.currentPlayer(), 1);
    EXPECT_TRUE(board.GetLegalMoves().empty());
}

TEST(Board, TheOrderOfMovesFollowsGameSideAndStepEvenWhenTheirSumWraps) {
    RaceBoard board(Grid(5, 5));
    const Pawn& a = Put<Pawn>(*board.state, 1, 1, 1);
    const Pawn& b = Put<Pawn>(*board.state, 3, 2, 1);
    board.state->gameId = INT_MAX;
    // An odd step gives the turn to player 1, who owns both pawns.
    board.state->step = 3;

    Moves expected = board.GetLegalMoves(a);
    std::ranges::copy(board.GetLegalMoves(b), std::back_inserter(expected));
    // The seed is game id plus side plus step, wrapped: INT_MAX + 1 + 3 comes round to INT_MIN +
    // 3. The list before shuffling holds the moves of the pieces in the order they were put down.
    Tarnwick::Utils::Extensions::Shuffle(expected, INT_MIN + 3);
    EXPECT_EQ(board.GetLegalMoves(), expected);

    board.state->legalMoves = expected;
    board.state->GenerateNewGameId();
    EXPECT_FALSE(board.state->legalMoves) << "remembered moves carry the old id";
}

TEST(Pieces, ShapesMoveOverTheirOwnSquaresButNotOverOthers) {
    const StatePtr state = Grid(5, 4);
    const Cell& gear = Put<LargeGear>(*state, 1, 1);
    const Cell& corner = Put<LSlidingPiece>(*state, 3, 3, 0, Direction::DownRight);
    EXPECT_FALSE(state->IsEmpty({3, 2, 1}));
    EXPECT_TRUE(state->IsEmpty({3, 2, 0})) << "another layer";
    EXPECT_TRUE(gear.CanMove(Direction::Up, *state));
    // To the left the gear's shape would cross the edge of the grid; to the right it would run
    // into the corner piece, which holds (3, 2).
    EXPECT_FALSE(gear.CanMove(Direction::Left, *state));
    EXPECT_FALSE(gear.CanMove(Direction::Right, *state));
    // The corner moves down onto a square it already fills, so its own squares must not count as
    // taken.
    EXPECT_TRUE(corner.CanMove(Direction::Down, *state));
    // The piece asked about is listed among its own neighbours, so callers have to expect it.
    EXPECT_THAT(state->GetNeighbors(gear, false), ElementsAre(&gear, &corner));
}

TEST(Pieces, ACrabSlidesUntilItIsStopped) {
    OpenBoard board(Grid(6, 4));
    const int crab = Put<BlackCrab>(*board.state, 0, 0).id;
    Put<WhiteCrab>(*board.state, 4, 0);
    board.Move(crab, Direction::Right);
    board.Move(crab, Direction::Up);
    // One move carries it along row 0 until the white crab at column 4 stops it at 3; the next
    // takes it up to the last row.
    EXPECT_EQ(board.state->GetCell(crab)->p, Int3(3, 3, 1));
}

TEST(Pieces, FoxAndGeeseKeepToTheirDiagonals) {
    const StatePtr state = Grid(9, 3, true);
    const auto ways = [&](const Cell& piece) {
        // Starting from the whole enum and striking out what is refused also checks the directions
        // a piece must not take.
        auto all = EnumValues<Direction>();
        std::erase_if(all, [&](Direction way) { return !piece.CanMove(way, *state); });
        return all;
    };
    using enum Direction;
    // Columns 1, 4 and 7 are three apart, so no piece stands on a square that another could step
    // to.
    EXPECT_THAT(ways(Put<Fox>(*state, 1, 1)), ElementsAre(UpRight, DownRight, DownLeft, UpLeft));
    EXPECT_THAT(ways(Put<Goose>(*state, 4, 1, 1)), ElementsAre(UpRight, UpLeft));
    EXPECT_THAT(ways(Put<Goose>(*state, 7, 1, 0)), ElementsAre(DownRight, DownLeft));
}

TEST(LevelData, EveryKindButRockIsMadeInItsNamespaceAndClonesAsItself) {
    TestScene scene;
    for (const CellType kind : EnumValues<CellType>()) {
        if (kind == CellType::Rock) continue;
        // The order of the kinds in the enum decides the namespace: before Rock the default one,
        // between Rock and FrogBoy the cave, from FrogBoy on the frog's. A new kind put in the
        // wrong stretch fails here.
        const std::string_view classPath = kind >= CellType::FrogBoy ? "Vesk.MiniGames.GateFrog"
                                           : kind > CellType::Rock   ? "Vesk.MiniGames.DragonCave"
                                                                     : CellFactory::kDefaultNameSpace;
        const CellPtr cell = LevelData::CreateCell(kind, classPath);
        if (!cell) continue;  // which is a logged error
        cell->id = 7;
        EXPECT_EQ(LevelData::ToCellType(*cell), kind);
        EXPECT_TRUE(cell->Clone()->Equals(*cell)) << EnumName(kind);
    }
    EXPECT_EQ(scene.TakeErrors(), "");
    // A kind asked for in a namespace that lacks it gives null and a logged error, not an
    // exception.
    EXPECT_FALSE(LevelData::CreateCell(CellType::Block, "Vesk.MiniGames.GateFrog"));
    EXPECT_THAT(scene.TakeErrors(), testing::HasSubstr("Block null "));
}

}  // namespace
}  // namespace Vesk::MiniGames::GraphGame
