/*
 * Tests the board's queue of moves and its upkeep of the scene. Moves queued through `BoardScene`
 * are played one after another, and the tests interrupt that with a restart, an ending or a
 * switch-off before checking where the piece ends. The last tests change the pieces, light the
 * squares or break the load, and compare the scene with the model.
 */
#include <gmock/gmock.h>

#include "game/boardgame/pieces/slider_piece.h"
#include "game/boardgame/scene/slot_descriptor.h"
#include "platform/render/sprite_renderer.h"
#include "tests/game/boardgame/board_scene.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

using enum ActionType;

TEST(GameBoard, PlaysQueuedMovesInOrderAndHoldsSevenOfThem) {
    BoardScene scene("a . . . . . . . . .");
    int turns = 0;
    scene.board.onTurnOver.Add([&] { ++turns; });
    // Of the nine moves one is being played and seven wait, so the ninth is lost. That gives eight
    // squares and eight turns.
    for (int i = 0; i < 9; ++i) scene.Queue(MoveRight);
    EXPECT_EQ(scene.board.pendingBoardActionsCount(), 7) << "the first is being played";
    scene.Settle();
    EXPECT_EQ(scene.Square(), Int3(8, 0, 0));
    EXPECT_EQ(turns, 8);
}

TEST(GameBoard, DropsAVerifiedMoveThatHasBecomeIllegal) {
    BoardScene scene(". .\\na .");
    // The first move reaches the right edge at 1, 0. The second was queued before that and is no
    // longer legal when its turn comes, so the move up follows and ends at 1, 1.
    for (const ActionType type : {MoveRight, MoveRight, MoveUp}) scene.Queue(type, 0, true);
    scene.Settle();
    EXPECT_EQ(scene.Square(), Int3(1, 1, 0));
}

TEST(GameBoard, EndsOnceAndPlaysNothingAfterThat) {
    BoardScene scene(". .\\na b", "MinigameGraph: {}", true);
    int endings = 0;
    scene.board.onGameOver.Add([&] { ++endings; });
    // Under the race rules this reaches the top row and ends the game, with the move to the right
    // still waiting.
    scene.Queue(MoveUp);
    scene.Queue(MoveRight);
    scene.Settle();
    EXPECT_EQ(scene.Square(), Int3(0, 1, 0));
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(scene.board.gameOn);
}

TEST(GameBoard, RestartsCleanlyAtAnyMoment) {
    BoardScene scene(". . .\\na . .");
    // The restart falls one frame later each time, so it hits the two queued moves at different
    // points of their play.
    for (int frames = 0; frames < 30; ++frames) {
        const int oldId = scene.board.board->state->gameId;
        scene.Queue(MoveRight, 0, true);
        scene.Queue(MoveRight, 0, true);
        scene.Frames(frames);
        scene.board.Restart();
        EXPECT_NE(scene.board.board->state->gameId, oldId);
        scene.Queue(MoveUp);
        scene.Settle();
        // A move left over from the old game would show as an x other than 0.
        ASSERT_EQ(scene.Square(), Int3(0, 1, 0)) << "after " << frames << " frames";
    }
}

TEST(GameBoard, PlaysOnAfterBeingSwitchedOffInMidMove) {
    BoardScene scene("a . .");
    scene.Queue(MoveRight);
    scene.Frames(3);
    // The node goes off and on again with the first move unfinished. The end at 2 shows that this
    // move still counts and that the queue goes on.
    scene.board.node().SetActive(false);
    scene.board.node().SetActive(true);
    scene.Queue(MoveRight);
    scene.Settle();
    EXPECT_EQ(scene.Square(), Int3(2, 0, 0));
}

TEST(GameBoard, PiecesThatComeAndGoGainAndLoseTheirSceneObjects) {
    BoardScene scene("a . .");
    const Ref<CellDescriptor> old = &scene.piece();
    Board& rules = *scene.board.board;
    // The exchange moves the old cells to the deleted list and leaves the state empty in one step.
    rules.deletedCells = std::exchange(rules.state->cells, {});
    const auto newcomer = std::make_shared<SliderPiece>();
    // The id is taken from the board's own counter, so that it does not match that of a piece
    // already there.
    newcomer->id = GameBoard::serial++;
    rules.state->SetCell(newcomer, {2, 0, 1});
    scene.board.UpdateDescriptors();
    scene.Frames();
    EXPECT_FALSE(old);
    EXPECT_EQ(scene.Square(), Int3(2, 0, 0));
    EXPECT_TRUE(scene.piece().cellRenderer);
}

TEST(GameBoard, AMoveLeavesNoSquareGlowingFromTheMoveBefore) {
    BoardScene scene(". . .\\n. a .\\n. . .");
    const auto lit = [&scene] {
        std::vector<std::string> glowing;
        for (const auto& slot : scene.board.slots) {
            const SlotRenderer& look = *slot->slotRenderer;
            for (std::size_t type = 0; type < look.glows.size(); ++type) {
                // An entry in `glows` may be null, so it is tested before use. The index is the
                // glow's type.
                if (look.glows[type] && look.glows[type]->enabled()) {
                    glowing.push_back(fmt::format("{} {}", slot->node().name(), EnumName(GlowType(type))));
                }
            }
        }
        return glowing;
    };
    // Every kind of highlight a turn can leave: where the piece may go, a warning, a winning square.
    scene.board.GlowLegalMoves(*scene.piece().cell);
    scene.board.GlowCellSlot(*scene.piece().cell, GlowType::Alert);
    scene.board.GlowSlot(*scene.board.slots.front(), GlowType::Win);
    // The piece in the middle has four free neighbours; the warning and the winning square make
    // six.
    ASSERT_GE(lit().size(), 6U);

    scene.Queue(MoveRight);
    scene.Settle();
    EXPECT_EQ(scene.Square(), Int3(2, 1, 0));
    EXPECT_THAT(lit(), testing::IsEmpty());
}

TEST(GameBoard, AKindWithoutAClassFailsTheLoadAndNothingElse) {
    BoardScene scene("a R", "MinigameGraph: {}\n  MouseSlideControl: {}");
    // The slide control has to get through some frames without a board.
    scene.Frames(3);
    EXPECT_FALSE(scene.board.board);
    EXPECT_THAT(scene.TakeErrors(), testing::HasSubstr("Rock null "));
}

}  // namespace
}  // namespace Vesk::MiniGames::GraphGame
