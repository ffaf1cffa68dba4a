/*
 * Lets scene events publish achievements, either at once or after a number of calls, both by way
 * of AchievementManager::Raise.
 */
#include "framework/core/services/achievements/achievement_publisher.h"

#include "platform/scene/type.h"

namespace Tarnwick::Achievements {

void AchievementPublisher::Describe(Type<AchievementPublisher>& type) {
    type.Field("achievementName", &AchievementPublisher::achievementName)
        .ShortForm("achievementName")
        .Operation("Publish", &AchievementPublisher::Publish);
}
PLATFORM_TYPE(AchievementPublisher, Component);

void CountAchievement::Describe(Type<CountAchievement>& type) {
    type.Field("achievementName", &CountAchievement::achievementName)
        .Field("goalCount", &CountAchievement::goalCount)
        .ShortForm("achievementName")
        .Operation("Add", &CountAchievement::Add);
}
PLATFORM_TYPE(CountAchievement, Component);

void CountAchievement::Add() {
    // Calls made without a manager or a name are not counted.
    if (!AchievementManager::S() || achievementName.empty()) return;
    // With a goal of 15, calls 1 to 14 stop here, the 15th publishes, and from the 16th on
    // triggered stops them.
    if (++currentCount < goalCount || triggered) return;
    AchievementManager::Raise(achievementName);
    triggered = true;
}

}  // namespace Tarnwick::Achievements
