#pragma once

#include <string>
#include <vector>

#include "framework/core/prelude.h"

namespace Tarnwick::Achievements {

/// The name that the game knows an achievement by, and its ids with each game service.
struct Achievement {
    static void Describe(Type<Achievement>& type);

    std::string achievementName;
    int achievementID = 0;
    int achievementXbox = 0;
    std::string achievementIDIos;
    /// The one that is reported.
    std::string achievementIDAndroid;
    int achievementIDPS4 = 0;
    int achievementIDPS5 = 0;
};

/// Reports achievements to the game service. The first one lasts the whole run.
class AchievementManager : public Component {
public:
    static void Describe(Type<AchievementManager>& type);

    /// May be null.
    static AchievementManager* S();
    /// Publishes through the manager; nothing happens without one, or with an empty name.
    static void Raise(const std::string& achievementName);
    /// For authoring: an empty name, then those of the manager.
    static std::vector<std::string> Choices();

    std::vector<Achievement> achievements;

    std::vector<std::string> achievementNames() const;
    void PublishAchievement(const std::string& achievementName);
    void ShowAchievementsUI();

protected:
    void OnCreate() override;
};

}  // namespace Tarnwick::Achievements
