#include <gtest/gtest.h>

#include "game/minigames/board/crystal_cave/dragon_cave_minigame.h"
#include "game/minigames/board/crystal_cave/dragon_level_info.h"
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
    for (const auto& [saved, shown] : {std::pair{"1", 1}, {"0", 0}, {"-1", 0}, {"7", 0}}) {
        for (const int framesAhead : {0, 10}) {
            TestScene scene(kTwoLevels);
            auto& game = scene.Find<DragonCaveMinigame>();
            game.StartGame();
            scene.Frames(framesAhead);
            game.FromDict(Record(saved));
            EXPECT_EQ(game.ToDict().At("level").AsInt(), shown) << "in mid-switch";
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
    game.ResetGame();
    EXPECT_EQ(game.ToDict().At("gameOn").ToText(), "False");
}

}  // namespace
}  // namespace Vesk::MiniGames::DragonCave
