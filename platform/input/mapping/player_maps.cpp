/*
 * Holds one player's maps in a flat list that is searched by key or by controller. Maps enter
 * through Add, which LoadDefault also uses, so no two share a key. Names of categories and layouts
 * are resolved through the config, which must outlive this object because only a reference is
 * kept.
 */
#include "platform/input/mapping/player_maps.h"

#include <algorithm>

#include "platform/input/mapping/input_config.h"

namespace Platform {
namespace {

bool BelongsTo(const ControllerMap& map, const Controller& controller) {
    return map.key.controllerType == controller.type && map.key.controllerId == controller.id;
}

}  // namespace

std::vector<const ControllerMap*> PlayerMaps::Of(const Controller& controller) const {
    std::vector<const ControllerMap*> found;
    for (const ControllerMap& map : maps) {
        if (BelongsTo(map, controller)) {
            found.push_back(&map);
        }
    }
    return found;
}

ControllerMap* PlayerMaps::Find(const MapKey& key) {
    const auto found = std::ranges::find(maps, key, &ControllerMap::key);
    return found == maps.end() ? nullptr : &*found;
}

// Layouts are looked up per controller type, so the same layout name can stand for different ids
// on a keyboard and a pad. An unknown name gives null.
ControllerMap* PlayerMaps::Find(const Controller& controller, std::string_view category, std::string_view layout) {
    const MapCategory* foundCategory = config.FindCategory(category);
    const MapLayout* foundLayout = config.FindLayout(controller.type, layout);
    if (foundCategory == nullptr || foundLayout == nullptr) {
        return nullptr;
    }
    return Find({controller.type, controller.id, foundCategory->id, foundLayout->id});
}

// A map whose category is not in the config counts as not assignable, so RemoveUserAssignable
// leaves it in place.
bool PlayerMaps::IsUserAssignable(const ControllerMap& map) const {
    const MapCategory* category = config.FindCategory(map.key.categoryId);
    return category != nullptr && category->userAssignable;
}

void PlayerMaps::Add(ControllerMap map) {
    Remove(map.key);
    maps.push_back(std::move(map));
}

// When no map is authored for the key, the player's present map with that key stays untouched.
bool PlayerMaps::LoadDefault(const MapKey& key, bool enabled) {
    std::optional<ControllerMap> map = config.DefaultMap(key);
    if (!map) {
        return false;
    }
    map->enabled = enabled;
    Add(std::move(*map));
    return true;
}

// Everything of this controller goes first, including maps in other layouts. A category without an
// authored map in layout 0 is then simply left without one.
void PlayerMaps::LoadDefaults(const Controller& controller) {
    RemoveAll(controller);
    for (const MapCategory& category : config.categories) {
        LoadDefault({controller.type, controller.id, category.id, 0});
    }
}

// The key is captured by value: a caller may pass the key of a map in this very list, and erasing
// moves the elements about.
void PlayerMaps::Remove(const MapKey& key) {
    std::erase_if(maps, [key](const ControllerMap& map) { return map.key == key; });
}

void PlayerMaps::RemoveCategory(ControllerType type, int controllerId, int categoryId) {
    std::erase_if(maps, [&](const ControllerMap& map) {
        // The map's own layout id is put into the key it is compared with, so every layout of the
        // category matches.
        return map.key == MapKey{type, controllerId, categoryId, map.key.layoutId};
    });
}

void PlayerMaps::RemoveUserAssignable(const Controller& controller) {
    std::erase_if(maps, [&](const ControllerMap& map) { return BelongsTo(map, controller) && IsUserAssignable(map); });
}

void PlayerMaps::RemoveAll(const Controller& controller) {
    std::erase_if(maps, [&](const ControllerMap& map) { return BelongsTo(map, controller); });
}

void PlayerMaps::SetCategoryEnabled(std::string_view category, bool enabled) {
    const MapCategory* found = config.FindCategory(category);
    for (ControllerMap& map : maps) {
        if (found != nullptr && map.key.categoryId == found->id) {
            map.enabled = enabled;
        }
    }
}

}  // namespace Platform
