/*
 * Turns the name that the game uses for an achievement into a service id and reports it as
 * complete. Callers usually come in through the static Raise, which finds the manager and hands
 * the name to PublishAchievement. That looks the name up in the authored list and sends the
 * entry's Android id to the social service, whose answer is merely logged.
 */
#include "framework/core/services/achievements/achievement_manager.h"

#include "framework/core/singleton.h"
#include "platform/scene/type.h"
#include "platform/services/social.h"

namespace Tarnwick::Achievements {

constexpr double kComplete = 100;  // percent

void Achievement::Describe(Type<Achievement>& type) {
    type.Field("achievementName", &Achievement::achievementName)
        .Field("achievementID", &Achievement::achievementID)
        .Field("achievementXbox", &Achievement::achievementXbox)
        .Field("achievementIDIos", &Achievement::achievementIDIos)
        .Field("achievementIDAndroid", &Achievement::achievementIDAndroid)
        .Field("achievementIDPS4", &Achievement::achievementIDPS4)
        .Field("achievementIDPS5", &Achievement::achievementIDPS5);
}

void AchievementManager::Describe(Type<AchievementManager>& type) {
    type.Field("achievements", &AchievementManager::achievements)
        .Operation("PublishAchievement", &AchievementManager::PublishAchievement)
        .Operation("ShowAchievementsUI", &AchievementManager::ShowAchievementsUI);
}
PLATFORM_TYPE(AchievementManager, Component);

AchievementManager* AchievementManager::S() {
    return Utils::Registered<AchievementManager>::OrFind();
}

void AchievementManager::Raise(const std::string& achievementName) {
    // The name is tested first, so an empty one does not even look for a manager.
    if (!achievementName.empty() && S()) S()->PublishAchievement(achievementName);
}

std::vector<std::string> AchievementManager::Choices() {
    std::vector<std::string> names = S() ? S()->achievementNames() : std::vector<std::string>();
    // The empty name goes in front even when there is no manager, so the list has at least one
    // entry.
    names.emplace(names.begin());
    return names;
}

void AchievementManager::OnCreate() {
    Utils::Registered<AchievementManager>::KeepOrDestroy(*this);
}

std::vector<std::string> AchievementManager::achievementNames() const {
    std::vector<std::string> names;
    for (const Achievement& achievement : achievements) names.push_back(achievement.achievementName);
    return names;
}

void AchievementManager::PublishAchievement(const std::string& achievementName) {
    // The first entry with the name is used; a later one with the same name is not reached.
    const auto found = std::ranges::find(achievements, achievementName, &Achievement::achievementName);
    if (found == achievements.end()) return Log::Warning("Missing Achievement : {}", achievementName);
    // The callback holds its own copy of the id, because it may run after this method has returned
    // and must not depend on the list.
    const std::string id = found->achievementIDAndroid;
    Social::current().ReportProgress(id, kComplete, [id](bool succeeded) {
        if (succeeded) {
            Log::Info("Reported achievement progress successfully");
        } else {
            Log::Info("Failed to report achievement {}", id);
        }
    });
}

void AchievementManager::ShowAchievementsUI() {
    Social::current().ShowAchievements();
}

}  // namespace Tarnwick::Achievements
