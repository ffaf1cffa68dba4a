/*
 * Keeps a player's controller maps in step with the layouts stored in the persistent settings.
 * SwitchLayout changes the stored layout first and then reloads the map of a connected controller.
 * LoadDefaultMaps goes the other way: it loads the defaults and then swaps the maps whose layout
 * differs from the stored one.
 */
#include "framework/input/remapping/layout_helper.h"

#include "framework/input/remapping/persistent_player_settings.h"
#include "platform/input/mapping/input_mapping.h"

namespace Tarnwick::OstwinExtras::LayoutHelper {

void SwitchLayout(int playerId, ControllerType controllerType, int controllerId, std::string_view categoryName,
                  std::string_view layoutName, bool saveSettings) {
    InputPlayer* player = InputPlayer::Find(playerId);
    if (!player) {
        Log::Error("Invalid Player Id: {}", playerId);
        return;
    }
    auto* entry = PersistentPlayerSettings::GetControllerMapSettings(playerId, controllerType, categoryName);
    if (!entry) {
        Log::Error("No settings found for Map Category {}", categoryName);
        return;
    }
    // Comes before the reload, which reads the layout id from this entry. The choice is recorded
    // even if the controller is not connected.
    entry->setLayoutName(layoutName);

    if (player->FindController(controllerType, controllerId)) {
        const int categoryId = InputMapping::Get().config().FindCategory(categoryName)->id;
        player->maps().RemoveCategory(controllerType, controllerId, categoryId);
        player->maps().LoadDefault({controllerType, controllerId, categoryId, entry->layoutId});
    }
    if (saveSettings) PersistentPlayerSettings::Save();
}

void LoadDefaultMaps() {
    for (const InputPlayer& player : InputMapping::Get().players()) {
        for (const ControllerType type : EnumValues<ControllerType>()) LoadDefaultMaps(player.id(), type);
    }
}

void LoadDefaultMaps(int playerId, ControllerType controllerType) {
    InputPlayer* player = InputPlayer::Find(playerId);
    if (!player) return;
    player->LoadDefaultMaps(controllerType);
    // The defaults need not use the stored layouts, so every controller of this type is checked
    // afterwards.
    for (const Controller* controller : player->controllers(controllerType)) {
        LoadMapsInLayoutsBasedOnExistingMaps(playerId, controllerType, controller->id);
    }
}

void LoadMapsInLayoutsBasedOnExistingMaps(int playerId, ControllerType controllerType, int controllerId) {
    InputPlayer* player = InputPlayer::Find(playerId);
    if (!player) return;
    PlayerMaps& maps = player->maps();
    // Walks a copy, because LoadDefault and Remove change the player's maps during the loop.
    for (const ControllerMap& map : std::vector(maps.all())) {
        if (map.key.controllerType != controllerType || map.key.controllerId != controllerId) continue;
        const auto* entry =
            PersistentPlayerSettings::GetControllerMapSettings(playerId, controllerType, map.key.categoryId);
        if (!entry || entry->layoutId == map.key.layoutId) continue;
        // The old map goes only once its replacement has loaded, so a failed load leaves the
        // category with its old map. With layout 0 loaded and 2 stored, 2 is loaded with the same
        // enabled state and then 0 is removed.
        if (maps.LoadDefault({controllerType, controllerId, map.key.categoryId, entry->layoutId}, map.enabled)) {
            maps.Remove(map.key);
        }
    }
}

}  // namespace Tarnwick::OstwinExtras::LayoutHelper
