#pragma once

#include "framework/core/services/achievements/achievement_manager.h"

namespace Tarnwick::Achievements {

/// Publishes one achievement when a scene's event calls it.
class AchievementPublisher : public Component {
public:
    static void Describe(Type<AchievementPublisher>& type);

    std::string achievementName;

    void Publish() { AchievementManager::Raise(achievementName); }
    std::vector<std::string> achievementsNames() const { return AchievementManager::Choices(); }
};

/// Publishes an achievement, once, when it has been called often enough. The count is not saved.
class CountAchievement : public Component {
public:
    static void Describe(Type<CountAchievement>& type);

    std::string achievementName;
    int goalCount = 15;

    int currentCount = 0;
    bool triggered = false;

    void Add();
    std::vector<std::string> achievementsNames() const { return AchievementManager::Choices(); }
};

}  // namespace Tarnwick::Achievements
