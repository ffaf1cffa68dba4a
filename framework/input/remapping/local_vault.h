#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/input/mapping/controller_map.h"
#include "platform/input/mapping/user_data_store.h"

namespace Platform {
class InputPlayer;
struct InputBehavior;
}  // namespace Platform

namespace Tarnwick::OstwinExtras {

/// One stored map, with the ids of the actions that existed when it was written.
struct SavedControllerMapData {
    std::string xml;
    std::vector<int> knownActionIds;

    /// The texts that are not empty, in order.
    static std::vector<std::string> GetXmlStringList(const std::vector<SavedControllerMapData>& list);
};

/// Keeps the players' bindings, input behaviours and the pads' calibration in the preferences.
/// Maps are loaded in the layouts that `PersistentPlayerSettings` names.
class UserDataStore_LocalVault_PersistentPlayerSettings : public UserDataStore {
public:
    static void Describe(Type<UserDataStore_LocalVault_PersistentPlayerSettings>& type);

    bool isEnabled = true;
    bool loadDataOnStart = true;
    std::string keyPrefix = "OstwinSaveData";

    int Load() override;
    int LoadControllerData(int playerId, ControllerType controllerType, int controllerId) override;
    int LoadControllerData(ControllerType controllerType, int controllerId) override;
    int LoadPlayerData(int playerId) override;
    int LoadInputBehavior(int playerId, int behaviorId) override;

    void Save() override;
    void SaveControllerData(int playerId, ControllerType controllerType, int controllerId) override;
    void SaveControllerData(ControllerType controllerType, int controllerId) override;
    void SavePlayerData(int playerId) override;
    void SaveInputBehavior(int playerId, int behaviorId) override;

    void OnInitialize() override;
    void OnControllerConnected(const Controller& controller) override;
    void OnControllerDisconnected(const Controller& /*controller*/) override {}
    void OnControllerDisconnecting(const Controller& controller) override;

private:
    /// Warns when the store is disabled.
    bool May(std::string_view loadOrSave) const;

    int LoadAll() const;
    void LoadJoystickData(int joystickId) const;
    int LoadPlayerDataNow(InputPlayer& player) const;
    int LoadControllerMaps(InputPlayer& player, ControllerType controllerType, int controllerId) const;
    std::vector<SavedControllerMapData> CollectStoredMaps(const InputPlayer& player,
                                                          const Controller& controller) const;
    int LoadBehavior(const InputPlayer& player, InputBehavior& behavior) const;
    int LoadCalibration(ControllerType controllerType, int controllerId) const;

    void SaveAll() const;
    /// Does not flush.
    void SaveJoystickData(int joystickId) const;
    void SavePlayerDataNow(InputPlayer& player) const;
    void SaveControllerMaps(const InputPlayer& player, ControllerType controllerType, int controllerId) const;
    void SaveCalibration(ControllerType controllerType, int controllerId) const;

    std::string PlayerKey(const InputPlayer& player, std::string_view dataType) const;
    std::string BehaviorKey(const InputPlayer& player, int behaviorId) const;
    std::string CalibrationKey(const Controller& joystick) const;
};

}  // namespace Tarnwick::OstwinExtras
