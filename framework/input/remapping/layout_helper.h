#pragma once

#include <string_view>

#include "framework/core/prelude.h"
#include "platform/input/mapping/controller.h"

/// Puts a player's maps into the layouts that `PersistentPlayerSettings` names.
namespace Tarnwick::OstwinExtras::LayoutHelper {

/// Replaces a controller's maps of one category by the default map of another layout, and records the choice.
void SwitchLayout(int playerId, ControllerType controllerType, int controllerId, std::string_view categoryName,
                  std::string_view layoutName, bool saveSettings);

/// Loads the default maps, in the chosen layouts.
void LoadDefaultMaps();
void LoadDefaultMaps(int playerId, ControllerType controllerType);

/// Replaces each map that is not in the chosen layout by the default map of that layout, when there is one.
void LoadMapsInLayoutsBasedOnExistingMaps(int playerId, ControllerType controllerType, int controllerId);

}  // namespace Tarnwick::OstwinExtras::LayoutHelper
