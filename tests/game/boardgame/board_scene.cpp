/*
 * Builds the small game that the board tests play. The constructor fills in the scene text, the
 * loaded board picks its rules in `GenerateBoard`, and both board and game are started. A test
 * then moves by `Queue` or by `Drag`, waits with `Settle`, and reads the result from `Square`.
 */
#include "tests/game/boardgame/board_scene.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "tests/game/boardgame/test_boards.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

// This is a format string: doubled braces come out as single ones, and the three plain pairs take
// the components, the race flag and the rows, in that order.
constexpr std::string_view kScene = R"(
- {{name: Camera, tag: MainCamera, at: [0, 0, -1000], Camera: {{}}}}
- prefab: board/level_data
  with: {{pieces: [{{kind: SliderPiece, look: {{name: Picture, CellRenderer: {{duration: 0.2}}}}}}]}}
- name: Game
  {}
  children:
    - name: Board
      scale: 100
      TestGameBoard: {{zBased: false, actionsGuide: Guide, race: {}}}
      BoardLayout: {{legend: {{a: SliderPiece, b: {{type: SliderPiece, player: 1}}, R: Rock}}, rows: "{}"}}
    - prefab: board/guide
)";

}  // namespace

PLATFORM_TYPE(TestGameBoard, GameBoard);

void TestGameBoard::Describe(Type<TestGameBoard>& type) {
    type.Field("race", &TestGameBoard::race);
}

void TestGameBoard::GenerateBoard() {
    originalState->gridMode = true;
    board = race ? std::make_unique<RaceBoard>(originalState) : std::make_unique<OpenBoard>(originalState);
}

BoardScene::BoardScene(std::string_view rows, std::string_view components, bool race)
    : InputScene(fmt::format(kScene, components, race, rows)) {
    // A failed load leaves no board; the game then stays unstarted, so a test can look at the
    // error.
    if (!board.board) return;
    board.StartGame();
    game.StartGame();
}

Int3 BoardScene::Square(int index) const {
    // The piece is looked up by id in the current state, not read from the descriptor's own cell.
    const Int3 place = board.board->state->GetCell(piece(index).cell->id)->p;
    EXPECT_EQ(piece(index).node().localPosition(), place.v3());
    return board.PosToSlotPos(place);
}

void BoardScene::Queue(ActionType type, int index, bool shouldVerify) {
    board.DoAction({piece(index).cell.get(), type, board.board->state->gameId, board.board->state->step, shouldVerify});
}

void BoardScene::Settle() {
    // Both must hold, as a picture can still be moving when the queue is empty.
    EXPECT_TRUE(RunUntil([this] { return !board.processingActions && !board.isAnimating(); }));
}

void BoardScene::Drag(Vec2 from, Vec2 to) {
    const auto onScreen = [this](Vec2 place) {
        return Vec2(Camera::main()->WorldToScreenPoint(board.node().TransformPoint(Vec3(place, 0))));
    };
    SetFinger(onScreen(from), true);
    Frames();
    SimulatedInput::MoveFinger(onScreen(to));
    Frames(2);
    SetFinger(onScreen(to), false);
    Frames();
    Settle();
}

}  // namespace Vesk::MiniGames::GraphGame
