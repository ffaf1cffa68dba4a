/*
 * Clicks two buttons bound by name to achievement publishers and checks what arrives at a social
 * service that writes down its reports.
 */
#include <gmock/gmock.h>

#include "framework/core/services/achievements/achievement_publisher.h"
#include "platform/services/social.h"
#include "platform/ui/widgets/button.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::Achievements {
namespace {

using testing::ElementsAre;

struct ListeningService : Social {
    std::vector<std::string> reports;

    void ReportProgress(const std::string& id, double percent, const Completion& onDone) override {
        reports.push_back(fmt::format("{} {}", id, percent));
        // Success is answered at once, within the click, so the test needs no frames before it
        // looks at the list.
        onDone(true);
    }
};

TEST(AchievementPublisher, AButtonPublishesItsAchievementAndANamelessOneNothing) {
    TestScene scene(R"(
- name: Table
  AchievementManager: {achievements: [{achievementName: Shells, achievementIDAndroid: shells}]}
- {name: Chest, AchievementPublisher: {achievementName: Shells}, Button: {onClick: Chest.Publish}}
- {name: Lid, AchievementPublisher: {}, Button: {onClick: Lid.Publish}}
)");
    const auto& service = Social::Install<ListeningService>();
    // The nameless one goes first: with the list still empty, anything it sent would show.
    scene.Find<Button>("Lid").onClick();
    EXPECT_TRUE(service.reports.empty());
    scene.Find<Button>("Chest").onClick();
    EXPECT_THAT(service.reports, ElementsAre("shells 100"));
}

}  // namespace
}  // namespace Tarnwick::Achievements
