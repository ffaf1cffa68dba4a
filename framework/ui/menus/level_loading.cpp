/*
 * Passes requests for a level, by value or by name, on to the scene's loader.
 */
#include "framework/ui/menus/level_loading.h"

#include <stdexcept>

#include "framework/core/loading/scene_loader.h"
#include "framework/core/settings/level_settings.h"
#include "platform/scene/scenes.h"

namespace Tarnwick::UI::Menus {

using Settings::Level;

void EnterLevel(Level level, bool autoload) {
    if (level != Level::MainMenu) sceneLoader().Load(level, autoload);
}

void EnterLevelNamed(const std::string& levelName) {
    if (levelName.empty()) return;
    const auto level = ParseEnum<Level>(levelName);
    if (!level) throw std::invalid_argument("no level is named " + levelName);
    EnterLevel(*level, false);
}

void ReloadLevel() {
    // Time returns to normal speed before the reload, whatever scale was set.
    Time::setScale(1);
    EnterLevel(Settings::LevelSettings::currentLevel(), true);
}

Utils::SceneLoader& sceneLoader() {
    // Ref makes a missing loader throw, where dereferencing a plain null pointer would be
    // undefined.
    return *Ref(Scenes::Find<Utils::SceneLoader>());
}

}  // namespace Tarnwick::UI::Menus
