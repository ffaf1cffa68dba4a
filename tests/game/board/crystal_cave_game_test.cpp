/*
 * Runs the crystal game inside a scene to check restoring, closing and the drawing of rays. The
 * first two tests use a small scene with two bare levels, and the last uses the cave's own.
 * Starting a game and switching levels take some frames, so the tests let frames pass before they
 * look at the active level.
 */
#include <gtest/gtest.h>

#include "game/minigames/board/crystal_cave/dragon_cave_minigame.h"
#include "game/minigames/board/crystal_cave/dragon_game_board.h"
#include "game/minigames/board/crystal_cave/dragon_level_info.h"
#include "game/minigames/board/crystal_cave/views/light_ray_renderer.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/scenes.h"
#include "tests/game/board/crystal_cave_scene.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::DragonCave {
namespace {

constexpr std::string_view kTwoLevels = R"(
- prefab: board/level_data
  with: {pieces: [{kind: BlockCrystal, look: {name: Picture, BlockCrystalRenderer: {}}}]}
- name: Game
  TimelineController: {}
  Director: {segments: {play: {loop: true}}}
  DragonCaveMinigame: {levels: [Level0, Level1], timelineController: ., levelEnterMarker: play}
  children:
    - {each: {n: 0..1}, name: Level$n, active: false, DragonLevelInfo: {}, DragonGameBoard: {}, BoardLayout: {rows: ". B", legend: {B: BlockCrystal}}}
)";

Json Record(const char* level) {
    return Json::Map({{"gameOn", "True"}, {"level", level}});
}

TEST(CrystalCaveGame, ARestoredLevelIsShownWhateverTheHostHasBegun) {
    // Both existing levels come back as saved, while -1 and 7 lie outside the list and fall back
    // to level 0.
    for (const auto& [saved, shown] : {std::pair{"1", 1}, {"0", 0}, {"-1", 0}, {"7", 0}}) {
        // With 0 frames the record arrives right after the start, and with 10 the start has had
        // time to proceed.
        for (const int framesAhead : {0, 10}) {
            TestScene scene(kTwoLevels);
            auto& game = scene.Find<DragonCaveMinigame>();
            game.StartGame();
            scene.Frames(framesAhead);
            game.FromDict(Record(saved));
            EXPECT_EQ(game.ToDict().At("level").AsInt(), shown) << "in mid-switch";
            // Both calls come before any frame has passed since the restore, so they must cope
            // with a level that is not yet in place.
            game.RefreshControls();
            game.RenderRays();
            scene.Frames(10);
            ASSERT_EQ(game.level(), shown) << saved << " after " << framesAhead;
            EXPECT_TRUE(game.activeLevel->node().active());
        }
    }
}

TEST(CrystalCaveGame, StaysClosedWhenItsHostResetsIt) {
    TestScene scene(kTwoLevels);
    auto& game = scene.Find<DragonCaveMinigame>();
    game.StartGame();
    scene.Frames(10);
    game.CloseGame();
    // The reset comes after the close, and must not open the game again.
    game.ResetGame();
    EXPECT_EQ(game.ToDict().At("gameOn").ToText(), "False");
}

TEST(CrystalCaveGame, ABeamThatMeetsNoCrystalEndsAtTheBoardsEdge) {
    // On the first board the source shines right along an empty row.
    TestScene scene(kCaveCrystals);
    auto& game = scene.Find<DragonCaveMinigame>();
    game.StartGame();
    scene.Frames(10);
    game.RenderRays();
    scene.Frames(100);
    ASSERT_TRUE(game.activeLevel);
    const Node& board = game.activeLevel->board().node();
    int shown = 0;
    for (const LightRayRenderer* ray : Scenes::FindAll<LightRayRenderer>()) {
        const LineRenderer& line = *ray->lineRenderer;
        if (!line.node().active() || line.points.size() != 2) continue;
        ++shown;
        // The line's points are local to its own node, so they go through world space into the
        // board's space, where squares are one unit wide. An end at x = 7.5 is half a square
        // beyond the centre of column 7.
        const Vec3 end = board.InverseTransformPoint(line.node().TransformPoint(line.points.back()));
        EXPECT_NEAR(end.x, 7.5f, 0.01f);
        EXPECT_NEAR(end.y, 2, 0.01f);
    }
    // Without this count the test would pass when no ray is drawn at all.
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace Vesk::MiniGames::DragonCave
