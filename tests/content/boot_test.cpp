/*
 * Drives the shipped game from its boot scene and checks the loading cover, the sound banks,
 * continuing from a save, pausing and quitting. The fixture builds the game without running a
 * frame, so a test can add listeners or write prefs that the first frame will meet. Each test then
 * lets the first cover lift before it goes on, and levels are entered through the scene loader.
 */
#include <gmock/gmock.h>

#include "framework/core/loading/loader.h"
#include "framework/core/loading/scene_loader.h"
#include "framework/core/pauser.h"
#include "framework/core/reference_helper.h"
#include "framework/core/save/game_data.h"
#include "framework/core/settings/level_settings.h"
#include "framework/ui/hud/hud.h"
#include "framework/ui/menus/main_menu.h"
#include "platform/audio/sounds.h"
#include "platform/core/application.h"
#include "platform/input/simulated_input.h"
#include "platform/prefs/prefs.h"
#include "platform/render/material.h"
#include "platform/time/time.h"
#include "platform/ui/widgets/button.h"
#include "tests/support/test_scene.h"

namespace Tarnwick {
namespace {

using Settings::Level;
using Settings::LevelSettings;
using testing::ElementsAre;

/// The shipped game, before its first frame.
class Boot : public testing::Test {
protected:
    static Loader::Loader& cover() { return *Ref(Loader::Loader::S()); }
    // Both halves count: the loader may be done while the cover still shows.
    bool coverIsGone() const { return !loader.isLoading && !cover().node().active(); }

    [[nodiscard]] bool CoverLifts() {
        return game.RunUntil([this] { return coverIsGone(); });
    }

    [[nodiscard]] bool Enters(Level level) {
        loader.Load(level, false);
        // The level is compared only once the cover is gone, so a load that ends up elsewhere
        // gives false, as does a failed wait.
        return CoverLifts() && LevelSettings::currentLevel() == level;
    }

    TestScene game{"boot"};
    // Found inside `game`, which must therefore stay declared before it.
    Utils::SceneLoader& loader = game.Find<Utils::SceneLoader>();
};

TEST_F(Boot, EverySceneArrivesBehindTheCoverWithItsOwnBanks) {
    std::vector<std::string> arrivals;
    // Added before the first frame runs, so that the main menu's arrival is recorded too.
    Scenes::onLoaded().Add([&](Scene& scene) {
        EXPECT_TRUE(cover().node().active() && cover().material().GetFloat(Loader::Loader::VALUE, 1) == 0)
            << scene.name();
        std::string arrival = scene.name() + ":";
        for (const std::string bank : {"common", "house_yard", "forest"}) {
            if (Sounds::IsBankLoaded(bank)) arrival += " " + bank;
        }
        arrivals.push_back(arrival);
    });
    ASSERT_TRUE(CoverLifts());
    ASSERT_TRUE(Enters(Level::HouseYard));
    ASSERT_TRUE(Enters(Level::Forest));
    // Banks appear in the order of the loop above, not of loading. The second transition still
    // lists house_yard: the bank of the level being left goes only by the time the forest arrives.
    EXPECT_THAT(arrivals, ElementsAre("main_menu: common", "transition: common", "house_yard: common house_yard",
                                      "transition: common house_yard", "forest: common forest"));
}

TEST_F(Boot, AnUnknownLevelToContinueFromLeavesANewGameAndTheOtherSaves) {
    // Both prefs are written before the first frame, so the menu finds them when it comes up.
    Prefs::SetString("AutosaveLevel", "Atlantis");
    Prefs::SetString("AutosaveData_Forest", "kept");
    ASSERT_TRUE(CoverLifts());
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("Atlantis"));
    EXPECT_TRUE(game.Find<UI::Menus::MainMenu>().newButton->node().active());

    ASSERT_TRUE(Enters(Level::HouseYard));
    EXPECT_TRUE(game.RunUntil([] { return Prefs::Has("AutosaveData_HouseYard"); }));
    EXPECT_EQ(Save::GameData::GetLastSavedLevel(), Level::HouseYard);
    EXPECT_EQ(Prefs::GetString("AutosaveData_Forest"), "kept");
}

TEST_F(Boot, NothingPausesTheGameWhileTheCoverIsUp) {
    bool down = false;
    // Each request flips something, since it is repeated in every frame of a load: the key goes
    // down and up by turns, and the application is paused and resumed.
    const std::vector<std::pair<std::string, std::function<void()>>> requests{
        {"the menu key", [&] { SimulatedInput::SetKey(Key::Escape, down = !down); }},
        {"the pause button",
         [] {
             if (auto* hud = Components::ReferenceHelper::currentHud()) hud->MenuClick();
         }},
        {"putting the game away", [] { Application::current().setPaused(!Application::current().paused()); }},
    };
    ASSERT_TRUE(CoverLifts());
    ASSERT_TRUE(Enters(Level::HouseYard));
    for (const auto& [what, request] : requests) {
        loader.Load(Level::HouseYard, false);
        while (!coverIsGone()) {
            request();
            game.Frames();
            // The pause may take hold in the very frame in which the cover goes, hence the second
            // half.
            ASSERT_TRUE(Time::scale() > 0 || coverIsGone()) << what;
        }
    }
    // The flips above may have left the application paused. Clearing that first makes the next
    // call a real change, which must now stop time: the loop did not pass merely because pausing
    // has no effect.
    Application::current().setPaused(false);
    Application::current().setPaused(true);
    EXPECT_EQ(Time::scale(), 0);
}

TEST_F(Boot, EscapeOnTheMenuQuitsAfterTheWallClockIsSetBack) {
    ASSERT_TRUE(CoverLifts());
    game.Run(1);
    Engine::Get<Time::Clocks>().simulatedDate.ticks -= std::chrono::hours(1);  // as in autumn, at three
    game.Run(2);
    SimulatedInput::SetKey(Key::Escape, true);
    game.Frames(2);
    SimulatedInput::SetKey(Key::Escape, false);
    game.Frames(2);
    EXPECT_TRUE(Application::current().quitting());
}

}  // namespace
}  // namespace Tarnwick
