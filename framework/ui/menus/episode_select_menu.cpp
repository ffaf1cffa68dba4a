/*
 * Connects the level buttons below its node to level loading. Enabling the menu collects the
 * buttons and subscribes to their clicks, and disabling it unsubscribes. The buttons' pictures are
 * refreshed when the menu is shown and when the application resumes.
 */
#include "framework/ui/menus/episode_select_menu.h"

#include "framework/core/settings/game_settings.h"
#include "framework/ui/menus/level_loading.h"
#include "framework/ui/menus/level_select_button.h"
#include "platform/scene/type.h"

namespace Tarnwick::UI::Menus {

using Settings::Level;

namespace {

constexpr int kRepeatsToForce = 5;

}  // namespace

PLATFORM_TYPE(EpisodeSelectMenu, Menu);

void EpisodeSelectMenu::Describe(Type<EpisodeSelectMenu>& type) {
    type.Operation("LoadLevel", &EpisodeSelectMenu::LoadLevel)
        .Operation("LoadScene", &EpisodeSelectMenu::LoadScene)
        .Operation("LoadSceneHard", &EpisodeSelectMenu::LoadSceneHard);
}

void EpisodeSelectMenu::Show(Callback back, bool immediate) {
    // The unlock comes before UpdateLockState, so that the button of this level is drawn as
    // unlocked.
    Settings::GameSettings::UnlockLevel(Level::Dream);
    Menu::Show(std::move(back), immediate);
    UpdateLockState();
}

void EpisodeSelectMenu::UpdateLockState() {
    for (LevelSelectButton* button : buttons) button->UpdateButton();
}

void EpisodeSelectMenu::ClickLevel(LevelSelectButton& button) {
    LoadLevel(button.level);
}

void EpisodeSelectMenu::LoadLevel(Level level) {
    EnterLevel(level, false);
}

void EpisodeSelectMenu::LoadScene(const std::string& levelName) {
    EnterLevelNamed(levelName);
}

void EpisodeSelectMenu::LoadSceneHard(Level level) {
    // The first request for a level sets count to 0, and the next five raise it from 1 to 5, where
    // the load happens. A request for another level in between starts the count again.
    if (level != lastLevel) {
        lastLevel = level;
        count = 0;
    } else if (++count >= kRepeatsToForce) {
        LoadLevel(level);
    }
}

void EpisodeSelectMenu::OnEnable() {
    Menu::OnEnable();
    const auto found = node().FindAllBelow<LevelSelectButton>();
    // The list is rebuilt on each enable, so it follows buttons added or removed in the meantime.
    buttons.assign(found.begin(), found.end());
    for (LevelSelectButton* button : buttons) button->onClick.AddOnce(this, &EpisodeSelectMenu::ClickLevel);
}

void EpisodeSelectMenu::OnDisable() {
    Menu::OnDisable();
    for (LevelSelectButton* button : buttons) {
        // A button may be gone by the time the menu is disabled.
        if (button) button->onClick.RemoveAll(this);
    }
}

void EpisodeSelectMenu::OnApplicationPause(bool paused) {
    if (!paused) UpdateLockState();
}

}  // namespace Tarnwick::UI::Menus
