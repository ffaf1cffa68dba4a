#include "tests/content/level_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/loading/loader.h"
#include "framework/core/loading/scene_loader.h"
#include "framework/core/reference_helper.h"
#include "framework/core/save/game_data.h"
#include "framework/core/settings/level_settings.h"
#include "tests/support/test_scene.h"

namespace Tarnwick {
namespace {

using Settings::Level;
using Settings::LevelSettings;

/// Every scene of the game, reached by the real boot scene and the real loader.
class ShippedLevel : public testing::TestWithParam<Level> {
protected:
    ShippedLevel() { game.Frames(); }

    [[nodiscard]] bool CoverLifts() {
        return game.RunUntil([this] { return !loader.isLoading && !Loader::Loader::S()->node().active(); });
    }

    TestScene game{"boot"};
    Utils::SceneLoader& loader = game.Find<Utils::SceneLoader>();
};

TEST_P(ShippedLevel, KeepsTheRulesAndCanBeContinued) {
    const Level level = GetParam();
    ASSERT_TRUE(CoverLifts());
    ASSERT_EQ(LevelSettings::currentLevel(), Level::MainMenu);

    std::vector<std::string> problems;
    Scenes::onLoaded().Add([&](Scene&) {
        if (LevelSettings::currentLevel() == level && IsPlayable(level)) problems = FindLevelProblems();
    });
    loader.Load(level, false);
    ASSERT_TRUE(CoverLifts());
    ASSERT_EQ(LevelSettings::currentLevel(), level);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    if (!IsPlayable(level)) return;

    const Json saved = Json::Parse(Save::GameData::instance()->GetStateSavePointAsJson());
    loader.LoadLevelJson(saved.Dump());
    ASSERT_TRUE(CoverLifts());
    EXPECT_EQ(LevelSettings::currentLevel(), level);
    EXPECT_FALSE(game.Logged("Missing ")) << "a record of the level's own snapshot found no owner";
}

std::vector<Level> EveryScene() {
    std::vector<Level> levels = EnumValues<Level>();
    std::erase(levels, Level::None);
    return levels;
}

INSTANTIATE_TEST_SUITE_P(, ShippedLevel, testing::ValuesIn(EveryScene()),
                         [](const auto& test) { return EnumName(test.param); });

TEST(LevelRules, FindEachKindOfMistake) {
    const TestScene scene("story/mistakes");
    const auto problems = FindLevelProblems();
    for (const char* expected : {
             "lacks a state that saves",
             "STATES: no hotspotsRoot",
             "STATES: no default state",
             "Twin: its name is taken",
             "Sleepy: a counter must start active",
             "Grouped: a counter in a group",
             "Up: rules flip",
             "Deaf: it starts",
             "_owner: that name is reserved",
             "'hall' does not save",
             "Astray: unknown marker",
             "Nagging: it is updated",
             "FingerOnly: a pad cannot",
             "Eager: dragging an item",
             "Lock: nothing answers a skip",
             "Hints: hint 0 offers a skip that does nothing",
             "Exit: it may lead nowhere",
             "Exit: the snapshot it loads",
         }) {
        EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(expected)));
    }
}

}  // namespace
}  // namespace Tarnwick
