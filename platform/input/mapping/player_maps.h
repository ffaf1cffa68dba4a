#pragma once

#include <string_view>
#include <vector>

#include "platform/input/mapping/controller_map.h"

namespace Platform {

struct InputConfig;

/// The maps in force for one player. Pointers into it last until a map is added or removed: keep a `MapKey` instead.
class PlayerMaps {
public:
    explicit PlayerMaps(const InputConfig& config) : config(config) {}

    const std::vector<ControllerMap>& all() const { return maps; }
    std::vector<const ControllerMap*> Of(const Controller& controller) const;
    ControllerMap* Find(const MapKey& key);
    ControllerMap* Find(const Controller& controller, std::string_view category, std::string_view layout);
    bool IsUserAssignable(const ControllerMap& map) const;

    /// Adds a map, in place of one with the same key.
    void Add(ControllerMap map);
    /// Adds the authored map for a key; false when there is none.
    bool LoadDefault(const MapKey& key, bool enabled = true);
    /// Replaces a controller's maps by the authored ones of every category in layout 0.
    void LoadDefaults(const Controller& controller);

    void Remove(const MapKey& key);
    void RemoveCategory(ControllerType type, int controllerId, int categoryId);
    void RemoveUserAssignable(const Controller& controller);
    void RemoveAll(const Controller& controller);

    void SetCategoryEnabled(std::string_view category, bool enabled);

private:
    const InputConfig& config;
    std::vector<ControllerMap> maps;
};

}  // namespace Platform
