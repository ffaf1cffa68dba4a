/*
 * Tests the services around the game: achievements, analytics, the rating prompt and a loader for
 * cutouts. Achievement reports are caught by a social service that a test installs, while most of
 * the failures are read from the log. Managers can outlive a scene load or be absent, so the order
 * in which scenes are loaded and calls are made is part of what is tested.
 */
#include <gmock/gmock.h>

#include "framework/core/pauser.h"
#include "framework/core/services/achievements/achievement_publisher.h"
#include "framework/core/services/addressable_cutout_loader.h"
#include "framework/core/services/analytics/vellum_analytic.h"
#include "framework/core/services/rate_us.h"
#include "platform/services/social.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/widgets/button.h"
#include "tests/support/test_scene.h"

namespace Tarnwick {
namespace {

using namespace Achievements;
using namespace Analytics;
using testing::ElementsAre;

// Two entries share one name, and the tests expect the id of the first to be used.
constexpr const char* kTable = R"(
- name: Table
  AchievementManager:
    achievements:
      - {achievementName: Crabs, achievementIDAndroid: first}
      - {achievementName: Crabs, achievementIDAndroid: second})";

struct WillingService : Social {
    std::vector<std::string> reports;

    void ReportProgress(const std::string& id, double percent, const Completion& onDone) override {
        reports.push_back(fmt::format("{} {}", id, percent));
        onDone(true);
    }
};

TEST(Achievements, AKnownOneIsReportedAndADesktopClaimsNoSuccess) {
    TestScene scene(kTable);
    AchievementManager::Raise("Crabs");
    EXPECT_TRUE(scene.Logged("Failed to report achievement first"));
    EXPECT_FALSE(scene.Logged("successfully"));

    const auto& service = Social::Install<WillingService>();
    // A second manager does not last: its node is gone after a frame, and the first one's table
    // still answers, even though another scene has been loaded.
    scene.Load("- {name: Later, AchievementManager: {}}");
    scene.Frames();
    EXPECT_EQ(Scenes::FindNode("Later"), nullptr);
    AchievementManager::Raise("Crabs");
    AchievementManager::Raise("Geese");
    EXPECT_THAT(service.reports, ElementsAre("first 100"));
    EXPECT_TRUE(scene.Logged("Missing Achievement : Geese"));
}

TEST(Achievements, ACountRunsOnlyWithAManagerAndPublishesOnce) {
    TestScene scene("- {name: Shells, CountAchievement: {achievementName: Crabs, goalCount: 3}}");
    const auto& service = Social::Install<WillingService>();
    auto& count = scene.Find<CountAchievement>();
    // No manager exists yet, so this one is not counted. If it were, the goal of 3 would be met in
    // the second pass of the loop instead of the third.
    count.Add();
    scene.Load(kTable, LoadMode::Additive);
    for (std::size_t reports : {0, 0, 1, 1}) {
        count.Add();
        EXPECT_EQ(service.reports.size(), reports);
    }
}

TEST(Analytics, ReportsReachTheSinksForAsLongAsTheyLive) {
    TestScene scene;
    int declined = 0;
    const Log::Listener listener([&](Log::Level, std::string_view line) { declined += line.starts_with("Analytics"); });
    AnalyticsManager::ReportCustomEvent("early");
    scene.Load("- {name: A, AnalyticsManager: {}, VellumAnalytic: {}}\n- {name: B, VellumAnalytic: {}}");
    AnalyticsManager::ReportEvent(VeskEventType::finishLevel, "");
    EXPECT_EQ(declined, 2);
    // A carries the manager as well as one of the two sinks. A report made after both are gone
    // still adds one line.
    scene.Get("A").DestroyNow();
    AnalyticsManager::ReportCustomEvent("late");
    EXPECT_EQ(declined, 3);
    // Hyphen, space and the accented letter go; plain letters, the digit and the underscore stay.
    EXPECT_EQ(VellumAnalytic::RemoveSpecialCharacters("a-b c_1é"), "abc_1");
}

TEST(RateUs, PausesTheGameWhileItAsksAndNeverReturnsAfterAYes) {
    TestScene scene(R"(
- {name: Texts, LocalizationManager: {}}
- {name: Menus, Canvas: {}, children: [{prefab: menus/rate_prompt}]})");
    auto& prompt = scene.Find<RateUs>();
    // Pause flag, fader and time scale have to agree at each look, so a change that reaches just
    // one of them fails here.
    const auto asksAfter = [&](double seconds) {
        scene.Run(seconds);
        EXPECT_EQ(Utils::Pauser::isPaused(), Time::scale() == 0);
        EXPECT_EQ(prompt.Fader->interactable, Time::scale() == 0);
        return Time::scale() == 0;
    };
    prompt.Start(prompt.ShowWait());
    EXPECT_FALSE(asksAfter(2.1));
    prompt.No();
    EXPECT_FALSE(asksAfter(1)) << "an answer during the fade must not leave the game paused";

    prompt.Start(prompt.ShowWait());
    EXPECT_TRUE(asksAfter(2.3));
    // Yes leaves the game paused until Continue. After that a new wait of 3 seconds brings no
    // prompt, although 2.3 were enough before.
    prompt.Yes();
    EXPECT_TRUE(asksAfter(1));
    prompt.Continue();
    prompt.Start(prompt.ShowWait());
    EXPECT_FALSE(asksAfter(3));
    EXPECT_EQ(prompt.Fader->alpha, 0);
}

TEST(AddressableCutoutLoader, OwnsWhatItLoadsAndIsSilentAboutWhatItCannot) {
    TestScene scene(R"(
- {name: Good, AddressableCutoutLoader: cutout}
- {name: Bad, AddressableCutoutLoader: nowhere})");
    scene.Frames(3);
    // The handle is copied out because its owner is destroyed below; the copy turns false once the
    // cutout has gone with it.
    const Ref<Node> cutout = scene.Find<Addressabler::AddressableCutoutLoader>("Good").handle;
    ASSERT_TRUE(cutout);
    EXPECT_FALSE(scene.Logged("cutout Bad"));
    scene.Get("Good").DestroyNow();
    scene.Frames();
    EXPECT_FALSE(cutout);
}

TEST(AchievementPublisher, AButtonPublishesItsAchievementAndANamelessOneNothing) {
    TestScene scene(R"(
- name: Table
  AchievementManager: {achievements: [{achievementName: Shells, achievementIDAndroid: shells}]}
- {name: Chest, AchievementPublisher: {achievementName: Shells}, Button: {onClick: Chest.Publish}}
- {name: Lid, AchievementPublisher: {}, Button: {onClick: Lid.Publish}}
)");
    const auto& service = Social::Install<WillingService>();
    // Lid goes first, while the list is still empty, so that a stray report would be noticed.
    scene.Find<Button>("Lid").onClick();
    EXPECT_TRUE(service.reports.empty());
    scene.Find<Button>("Chest").onClick();
    EXPECT_THAT(service.reports, ElementsAre("shells 100"));
}

}  // namespace
}  // namespace Tarnwick
