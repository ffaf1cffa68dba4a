#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/mapping/controller_map.h"
#include "platform/input/mapping/input_behavior.h"

namespace Platform {

class Data;

/// Something the player can do, under the name the game asks for.
struct InputAction {
    int id = 0;  ///< Stored in the player's maps, so it must never change.
    std::string name;
    ElementType type = ElementType::Button;
    int categoryId = 0;
    int behaviorId = 0;
    int boundAsId = 0;  ///< The action whose bindings drive this one: itself, unless it is another's second name.
};

/// A group of actions whose maps are loaded, switched and stored together.
struct MapCategory {
    int id = 0;
    std::string name;
    bool userAssignable = false;
};

/// One of the alternative sets of default maps for a type of controller. Id 0 is "Default".
struct MapLayout {
    ControllerType controllerType = ControllerType::Keyboard;
    int id = 0;
    std::string name;
};

/// The players, actions and default maps of the game, as authored in settings/input.yaml.
struct InputConfig {
    static InputConfig FromData(const Data& data);

    std::vector<std::string> playerNames;  ///< A player's id is the place in this list.
    std::vector<InputBehavior> behaviors;
    std::vector<MapCategory> categories;
    std::vector<InputAction> actions;
    std::vector<MapLayout> layouts;
    std::vector<ControllerMap> defaultMaps;

    const InputAction* FindAction(std::string_view name) const;
    const MapCategory* FindCategory(std::string_view name) const;
    const MapCategory* FindCategory(int id) const;
    const MapLayout* FindLayout(ControllerType type, std::string_view name) const;
    const MapLayout* FindLayout(ControllerType type, int id) const;
    /// A copy of the authored map for this key, or nothing.
    std::optional<ControllerMap> DefaultMap(const MapKey& key) const;
};

}  // namespace Platform
