#pragma once

#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "framework/input/remapping/serializable_dictionary.h"
#include "platform/input/mapping/controller.h"

namespace Tarnwick::OstwinExtras {

class UserDataStore_LocalVault_PersistentPlayerSettings;

/// The record of which layout each player uses for each type of controller and map category. It is kept across runs.
class PersistentPlayerSettings {
public:
    static constexpr const char* kKey = "PersistentPlayerSettingsSaveData";

    /// The layout chosen for one category.
    class ControllerMapSettings {
    public:
        explicit ControllerMapSettings(ControllerType controllerType, int layoutId = 0)
            : layoutId(layoutId), controllerType(controllerType) {}

        /// What an unknown layout name is stored as.
        static constexpr int kNoLayout = -1;

        int layoutId;

        std::string layoutName() const;
        /// An unknown name is logged and stored as -1, which names no layout. Nothing happens while the library is not
        /// ready.
        void setLayoutName(std::string_view name);
        Json ToJson() const;

    private:
        ControllerType controllerType;
    };

    /// One player's choices, by controller type and then by category id.
    class PlayerSettings {
    public:
        using ControllerMapSettingsDictionary = SerializableDictionary<int, ControllerMapSettings>;
        using ControllerTypeSettingsDictionary = SerializableDictionary<int, ControllerMapSettingsDictionary>;

        static PlayerSettings FromJson(int playerId, const Json& json);

        explicit PlayerSettings(int playerId);

        int playerId;
        ControllerTypeSettingsDictionary perControllerTypeSettings;

        /// Made at layout 0 on the first request. Null for an unknown category.
        ControllerMapSettings* GetControllerMapSettings(ControllerType controllerType, int categoryId);
        Json ToJson() const;
    };

    static void Load();
    static void Save();
    /// Forgets a record that was loaded.
    static void Reset();

    /// Null for an unknown player or category. The entry is good until the next request.
    static ControllerMapSettings* GetControllerMapSettings(int playerId, ControllerType controllerType, int categoryId);
    static ControllerMapSettings* GetControllerMapSettings(int playerId, ControllerType controllerType,
                                                           std::string_view categoryName);

    /// The input mapping's store, when it is the game's own.
    static UserDataStore_LocalVault_PersistentPlayerSettings* userDataStore();

private:
    static bool Initialize();
};

}  // namespace Tarnwick::OstwinExtras
