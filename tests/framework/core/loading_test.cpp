/*
 * Follows level changes from the request to the lifting of the loading cover, and checks what is
 * stored on the way. Requests come from the scene loader, the state machine or an exit state, and
 * carry either a level or a snapshot, which names its own level. The tests share a few rules: one
 * load at a time, scenes swapped only behind the cover, and a refused request leaving saves and
 * unlocked levels untouched. The last test covers the frame rate profiles.
 */
#include "framework/core/loading/performance_man.h"
#include "framework/core/settings/game_settings.h"
#include "framework/pnc/states/load_next_level_state.h"
#include "platform/core/application.h"
#include "platform/render/material.h"
#include "tests/framework/story.h"

namespace Tarnwick {
namespace {

using Performancer::PerformanceMan;
using PnC::States::LoadNextLevelState;
using Settings::GameSettings;

/// The pond's snapshot after the ducks have been fed. The story is left in the meadow.
std::string FedPond(Story& story) {
    // The order matters: the flag is set before the snapshot is taken, and the snapshot is taken
    // while the pond's level is still the current one. Entering Park also unlocks it.
    story.Enter(Level::Park);
    story.flag("DucksFed").SetOn();
    const std::string snapshot = story.saves().GetStateSavePointAsJson();
    story.Enter(Level::Forest);
    return snapshot;
}

TEST(Loading, TheFirstRunWipesThePreferencesAndLaterOnesKeepThem) {
    const TempDir data;
    EngineOptions options = TestScene::Options();
    options.dataDir = data.path();
    // The scene is a local, so it is closed before a Story opens the same data directory.
    const auto leaveStray = [&options] {
        const TestScene empty({}, options);
        Prefs::SetInt("Stray", 1);
    };
    // In the first round both the stray key and InstalledVersion are missing once the story is up;
    // in the second both are there, since the directory has already been used for a run.
    for (const bool kept : {false, true}) {
        leaveStray();
        const Story story(data.path());
        EXPECT_EQ(Prefs::Has("Stray"), kept);
        EXPECT_EQ(Prefs::Has("InstalledVersion"), kept);
    }
}

TEST(Loading, ScenesChangeOnlyWhileTheScreenIsCovered) {
    Story story;
    std::vector<std::string> scenes;
    Scenes::onLoaded().Add([&](Scene& scene) {
        // Only scenes loaded behind the full cover are recorded, so one loaded in view would be
        // missing from the expected list. The fallback of 1 makes an unset cover value count as
        // uncovered.
        const bool covered = Loader::Loader::S()->node().active() &&
                             Loader::Loader::S()->material().GetFloat(Loader::Loader::VALUE, 1) == 0;
        if (covered) scenes.push_back(scene.name());
    });
    std::vector<PerformanceMan::State> profiles;
    PerformanceMan::S()->onStateChange.Add([&](PerformanceMan::State state) { profiles.push_back(state); });
    PerformanceMan::S()->SetPerformance(PerformanceMan::State::Init);

    story.loader().Load(Level::Forest, false);
    story.Enter(Level::Park);  // dropped: a load is under way

    EXPECT_THAT(scenes, testing::ElementsAre("transition", "story/meadow"));
    // The dropped request must leave no trace either: Park would be unlocked had it been acted on.
    EXPECT_FALSE(GameSettings::IsLevelUnlocked(Level::Park));
    EXPECT_THAT(profiles, testing::ElementsAre(PerformanceMan::State::Loading, PerformanceMan::State::Normal));
    EXPECT_EQ(Application::current().targetFrameRate, 30);
    EXPECT_FALSE(Loader::Loader::S()->isOpen);
}

TEST(Loading, ARequestWhileTheCoverIsLiftingIsCarriedOut) {
    Story story;
    story.loader().Load(Level::Forest, false);
    ASSERT_TRUE(story.RunUntil([&] { return !story.loader().isLoading; }));
    // isLoading falls before the cover is gone, so 0.3 s later the cover is still lifting. A
    // request made then must not be dropped like one made during a load.
    story.Run(0.3);
    story.Enter(Level::Park);
    EXPECT_EQ(Story::level(), Level::Park);
}

TEST(Loading, ALevelAskedForAsTheBootEndsArrives) {
    TestScene boot("story/boot");
    auto& loader = boot.Find<Utils::SceneLoader>();
    // The log line marks the narrow moment in which the boot hands over to the menu.
    ASSERT_TRUE(boot.RunUntil([&] { return boot.Logged("Activating Main Menu"); }));
    loader.Load(Level::Forest, false);
    // Both conditions are needed: loading ends while the cover is still on its way up.
    ASSERT_TRUE(boot.RunUntil([&] { return !loader.isLoading && !Loader::Loader::S()->node().active(); }));
    EXPECT_EQ(Story::level(), Level::Forest);
}

TEST(Loading, ASnapshotIsRestoredInTheLevelItNamesAndInNoOther) {
    Story story;
    const std::string pond = FedPond(story);

    // The snapshot comes while Forest is loading. It has to be dropped whole, neither changing the
    // destination nor being applied to Forest. Asked for again with nothing under way, it leads to
    // Park with the flag set.
    story.loader().Load(Level::Forest, false);
    story.loader().LoadLevelJson(pond);
    ASSERT_TRUE(story.CoverLifts());
    EXPECT_EQ(Story::level(), Level::Forest);

    story.loader().LoadLevelJson(pond);
    ASSERT_TRUE(story.CoverLifts());
    EXPECT_EQ(Story::level(), Level::Park);
    EXPECT_TRUE(Story::Saved("DucksFed"));
}

TEST(Loading, AHandedOverSnapshotThatFailsLeavesAFreshLevel) {
    Story story;
    // The level is valid but there is nothing to restore from, so the load goes through and only
    // the restoring fails. Taking the key and entering Park show that the fresh level can be
    // played, saved and left.
    story.loader().LoadLevelJson(R"({"level": "Forest"})");
    ASSERT_TRUE(story.CoverLifts());
    EXPECT_THAT(story.TakeErrors(), HasSubstr("cannot be restored"));
    story.TakeKey();
    EXPECT_TRUE(Story::Saved("KeyTaken"));
    story.Enter(Level::Park);
}

TEST(Loading, ALevelWithoutASceneIsRefusedBeforeAnythingChanges) {
    Story story;
    story.Enter(Level::Forest);
    // Covers a level with no scene, asked for directly and through snapshots, an unknown level
    // name, and a snapshot naming no level, spread over the loader and the state machine.
    const std::vector<std::function<void()>> requests{
        [&] { story.loader().Load(Level::Desert, false); },
        [&] { story.machine().LoadLevel(Level::Desert); },
        [&] { story.loader().LoadLevelJson(R"({"level": "Desert"})"); },
        [&] { story.machine().LoadLevelJson(R"({"level": "Desert"})"); },
        [&] { story.machine().LoadLevelJson(R"({"level": "Atlantis"})"); },
        [&] { story.loader().LoadLevelJson("{}"); },
    };
    for (const auto& request : requests) {
        request();
        // A refusal has to be reported and must come before any side effect: no snapshot left
        // waiting, no level unlocked, and Forest's autosave still in place.
        EXPECT_NE(story.TakeErrors(), "");
        EXPECT_FALSE(story.loader().isLoading);
        EXPECT_EQ(story.loader().saveData, "");
        EXPECT_FALSE(GameSettings::IsLevelUnlocked(Level::Desert));
        EXPECT_EQ(GameData::GetLastSavedLevel(), Level::Forest);
        EXPECT_TRUE(Prefs::Has("AutosaveData_Forest"));
    }
}

TEST(Loading, ASceneThatCannotBeReadLeadsBackToTheMenu) {
    Story story;
    story.Enter(Level::Prison);
    // The scene names a component that does not exist. By then the old level has been left, so the
    // menu is the place to fall back to.
    EXPECT_THAT(story.TakeErrors(), HasSubstr("NoSuchComponent"));
    EXPECT_EQ(Story::level(), Level::MainMenu);
}

TEST(Loading, TheExitStateFinishesTheLevelAndLoadsTheNext) {
    struct Case {
        std::string stored;
        bool fed;
    };
    Story story;
    const std::string pond = FedPond(story);
    // A good snapshot restores the fed ducks; an empty or damaged one still leads to Park, but as
    // a fresh level. Only the damaged one is an error.
    for (const auto& [stored, fed] : {Case{pond, true}, Case{"", false}, Case{"{damaged", false}}) {
        story.Enter(Level::Forest);
        Prefs::SetString("PondLeft", stored);
        auto& exit = story.Find<LoadNextLevelState>();
        exit.saveKeyToLoad = "PondLeft";
        exit.jsonAdditions = R"({"timelineControllers": {"STATES": {"currentMarker": "pond"}}})";
        story.timeline().Run("leave");
        story.Frames(2);
        // The new level is recorded as the last saved one before the cover lifts, so the progress
        // does not hang on the load being completed.
        EXPECT_EQ(GameData::GetLastSavedLevel(), Level::Park);
        ASSERT_TRUE(story.CoverLifts());

        EXPECT_EQ(story.flag("DucksFed").happened(), fed);
        // Leaving for good drops Forest's autosave and writes MeadowLeft in its place.
        EXPECT_FALSE(Prefs::Has("AutosaveData_Forest"));
        EXPECT_TRUE(Prefs::Has("MeadowLeft"));
        EXPECT_EQ(story.TakeErrors().empty(), stored != "{damaged");
    }
}

TEST(Loading, AClosingSceneStoresTheProgressAsTheLevelChangeWillLeaveIt) {
    Story story;
    const std::string pond = FedPond(story);
    story.TakeKey();
    const std::string meadow = Prefs::GetString("AutosaveData_Forest");
    Prefs::SetString("PondLeft", pond);
    auto& exit = story.Find<LoadNextLevelState>();
    exit.saveKeyToLoad = "PondLeft";

    // A way that may lead elsewhere stores nothing.
    story.timeline().Run("dither");
    story.Frames(2);
    EXPECT_EQ(GameData::GetLastSavedLevel(), Level::Forest);
    ASSERT_TRUE(story.Reaches("Meadow"));

    // FedPond has already unlocked Park, so it is locked again to show that the closing scene
    // unlocks it.
    GameSettings::LockLevel(Level::Park);
    story.timeline().Run("farewell");
    story.Frames(2);
    // The story is still in the cutscene and no level change has begun, yet the progress already
    // points to Park and the stored snapshot has become Park's autosave. Unlike at the exit state,
    // Forest's autosave stays.
    EXPECT_EQ(story.state().name(), "CutScene");
    EXPECT_EQ(GameData::GetLastSavedLevel(), Level::Park);
    EXPECT_TRUE(GameSettings::IsLevelUnlocked(Level::Park));
    EXPECT_EQ(Prefs::GetString("AutosaveData_Park"), pond);
    EXPECT_TRUE(Prefs::Has("MeadowLeft"));
    EXPECT_EQ(Prefs::GetString("AutosaveData_Forest"), meadow) << "kept for a reload from the pause menu";
    EXPECT_TRUE(story.TakeErrors().empty());
}

TEST(Loading, AnExitStateWithNowhereToGoStays) {
    Story story;
    story.Enter(Level::Forest);
    // With no level set and no snapshot key given, the exit state is still reached, but it reports
    // the problem and starts no load.
    story.Find<LoadNextLevelState>().levelToLoad = Level::None;
    story.timeline().Run("leave");
    ASSERT_TRUE(story.Reaches("Exit"));
    EXPECT_THAT(story.TakeErrors(), HasSubstr("neither a snapshot nor a level"));
    EXPECT_FALSE(story.loader().isLoading);
}

TEST(PerformanceMan, APanDoublesTheRateAndTheSyncCountIsNeverRestored) {
    TestScene scene("[{name: First, PerformanceMan: {}}, {name: Second, PerformanceMan: {}}]");
    scene.Frames(2);
    EXPECT_EQ(scene.Get("Second").Get<PerformanceMan>(), nullptr);

    using enum PerformanceMan::State;
    // The order of the cases is part of the test. Pan raises the rate to 60 and lowers the sync
    // count to 1; High then brings the rate back to 30 while the count stays at 1.
    for (const auto& [state, rate, syncCount] :
         {std::tuple{Loading, 30, 2}, {Normal, 30, 2}, {Pan, 60, 1}, {High, 30, 1}}) {
        PerformanceMan::S()->SetPerformance(state);
        EXPECT_EQ(Application::current().targetFrameRate, rate) << EnumName(state);
        EXPECT_EQ(Application::current().vSyncCount, syncCount) << EnumName(state);
    }
}

}  // namespace
}  // namespace Tarnwick
