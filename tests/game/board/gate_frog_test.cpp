/*
 * Checks the frog chase on small positions, where two children step by one square and the frog
 * jumps by two, and then the lesson clip in the real scene. Chase builds a board from three
 * squares, and the tests move pieces by their fixed ids. One test asks FrogSolver, an independent
 * search, whether the computer's jump was a good one.
 */
#include <gtest/gtest.h>

#include "framework/presentation/clips/clip_ref.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/game_board.h"
#include "game/minigames/board/gate_frog/frog_gate_minigame.h"
#include "game/minigames/board/gate_frog/frog_pieces.h"
#include "tests/game/board/frog_solver.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::GateFrog {
namespace {

using namespace GraphGame;
using Direction = Cell::Direction;

constexpr int kBoy = 1;
constexpr int kGirl = 2;
// This is the id of the piece. FrogBoard::kFrog, used in Chase, is the number of the player who
// owns it.
constexpr int kFrog = 3;

FrogBoard Chase(Int3 boy, Int3 girl, Int3 frog) {
    auto state = std::make_shared<BoardState>();
    state->gridMode = true;
    state->zBased = false;
    state->width = FrogBoard::kWidth;
    state->height = FrogBoard::kHeight;
    const auto place = [&](const CellPtr& piece, int id, Int3 square) {
        piece->id = id;
        piece->playerIndex = id == kFrog ? FrogBoard::kFrog : FrogBoard::kKids;
        state->SetCell(piece, square);
    };
    place(std::make_shared<FrogBoy>(), kBoy, boy);
    place(std::make_shared<FrogGirl>(), kGirl, girl);
    place(std::make_shared<FrogFrog>(), kFrog, frog);
    return FrogBoard(state);
}

TEST(FrogChase, AChildCatchesTheFrogFromWhereItStands) {
    FrogBoard board = Chase({2, 2, 0}, {1, 2, 0}, {3, 2, 0});
    EXPECT_FALSE(board.Move(kBoy, Direction::Left)) << "the girl stands there";
    ASSERT_TRUE(board.Move(kBoy, Direction::Right));
    EXPECT_TRUE(board.state->over);
    EXPECT_EQ(board.state->winner, FrogBoard::kKids);
    // A catch ends the match without moving the child: the boy stays on (2, 2) and does not take
    // the frog's square.
    EXPECT_EQ(board.state->GetCell(kBoy)->p, Int3(2, 2, 0));
}

TEST(FrogChase, AFrogThatCouldOnlyJumpOntoOrOverAChildIsCaught) {
    FrogBoard board = Chase({3, 0, 0}, {0, 1, 0}, {0, 0, 0});
    // The boy lands on (2, 0), just where a jump to the right would end, and the girl on (0, 1)
    // blocks the way up. One square further off, as in the second board, he leaves that landing
    // free.
    ASSERT_TRUE(board.Move(kBoy, Direction::Left));
    EXPECT_TRUE(board.state->over);

    board = Chase({4, 0, 0}, {0, 1, 0}, {0, 0, 0});
    ASSERT_TRUE(board.Move(kBoy, Direction::Left));
    EXPECT_FALSE(board.state->over);
    ASSERT_TRUE(board.Move(kFrog, Direction::Right));
    EXPECT_EQ(board.state->GetCell(kFrog)->p, Int3(2, 0, 0));
}

TEST(FrogChase, TheComputerDoesNotJumpNextToAChild) {
    FrogBoard board = Chase({0, 3, 0}, {6, 2, 0}, {3, 4, 0});
    ASSERT_TRUE(board.Move(kGirl, Direction::Up));
    ASSERT_TRUE(board.Move(kFrog, Direction::Down));
    ASSERT_TRUE(board.Move(kBoy, Direction::Down));
    board.DoAction(MinMaxFrogGateMoveMaker(3).Search(board).value());
    // The frog jumps from (3, 2), and a jump to the left would land on (1, 2), right beside the
    // boy on (0, 2). With a limit of one move the solver reports only an immediate catch, so an
    // empty answer means that the frog cannot be caught at once.
    EXPECT_FALSE(FrogSolver().FirstMove(board.state, 1));
}

TEST(FrogChase, TheLessonShowsTheJumpAgainUntilTheChildrenMove) {
    TestScene scene(R"(
- {name: Camera, tag: MainCamera, at: [2200, 0, -1000], Camera: {}}
- {name: FrogShot, VirtualCamera: {}}
- include: scenes/gate/chase
)");
    auto& game = scene.Find<FrogGateMinigame>();
    game.StartGame();
    scene.Run(12);  // it comes after 2 s, and its first pass lasts less than 3
    const Tarnwick::ClipRefs::ClipRef& lesson = *game.tutorialClip;
    // The first pass is over before 5 s, so a clip still visible after 12 s must have been shown
    // again.
    EXPECT_FALSE(lesson.isHidden()) << "before a move";

    GameBoard& board = *game.boardGame;
    board.DoAction(board.GetDescriptor(CellType::FrogBoy)->cell.get(), ActionType::MoveRight);
    // The clip is given time to go away, so the check does not demand that it vanish at the moment
    // of the move.
    scene.Run(3);
    EXPECT_TRUE(lesson.isHidden()) << "after the first move";
}

}  // namespace

}  // namespace Vesk::MiniGames::GateFrog
