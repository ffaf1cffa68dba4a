#pragma once

#include <string>

#include "framework/core/declarations.h"
#include "framework/core/settings/level.h"

namespace Tarnwick::UI::Menus {

/// Loads a level afresh or from its autosave. From a menu's button the main menu itself is never loaded.
void EnterLevel(Settings::Level level, bool autoload);
/// Loads the level of that name afresh. An empty name does nothing, and an unknown one throws.
void EnterLevelNamed(const std::string& levelName);
/// Loads the running level again from its autosave, with time running.
void ReloadLevel();
/// Throws in a scene that runs without one.
Utils::SceneLoader& sceneLoader();

}  // namespace Tarnwick::UI::Menus
