#include <gtest/gtest.h>

#include "framework/core/loading/loader.h"
#include "framework/core/loading/scene_loader.h"
#include "framework/core/settings/level_settings.h"
#include "platform/core/application.h"
#include "tests/support/test_scene.h"

namespace Tarnwick {
namespace {

using Settings::Level;

TEST(Boot, PuttingTheGameAwayPausesItButNeverBehindTheCover) {
    TestScene game("boot");
    const auto coverIsGone = [] { return !Loader::Loader::S()->node().active(); };
    ASSERT_TRUE(game.RunUntil(coverIsGone));
    game.Find<Utils::SceneLoader>().Load(Level::HouseYard, false);
    ASSERT_TRUE(game.RunUntil([] { return Settings::LevelSettings::currentLevel() == Level::HouseYard; }));

    game.Frames(2);
    Application::current().setPaused(true);
    Application::current().setPaused(false);
    ASSERT_TRUE(game.RunUntil(coverIsGone));
    EXPECT_EQ(Time::scale(), 1);

    Application::current().setPaused(true);
    EXPECT_EQ(Time::scale(), 0);
}

}  // namespace
}  // namespace Tarnwick
