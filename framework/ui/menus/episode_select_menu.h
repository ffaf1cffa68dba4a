#pragma once

#include <string>
#include <vector>

#include "framework/core/settings/level.h"
#include "framework/ui/menus/menu.h"

namespace Tarnwick::UI::Menus {

class LevelSelectButton;

/// The chapters, of which those reached so far can be started afresh.
class EpisodeSelectMenu : public Menu {
public:
    static void Describe(Type<EpisodeSelectMenu>& type);

    void Show(Callback back, bool immediate) override;
    void UpdateLockState();
    void ClickLevel(LevelSelectButton& button);
    void LoadLevel(Settings::Level level);
    void LoadScene(const std::string& levelName);
    /// Loads a level, locked or not, from the sixth request in a row on.
    void LoadSceneHard(Settings::Level level);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    int count = 0;
    Settings::Level lastLevel = Settings::Level::None;
    std::vector<Ref<LevelSelectButton>> buttons;
};

}  // namespace Tarnwick::UI::Menus
