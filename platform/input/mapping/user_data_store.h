#pragma once

#include "platform/input/mapping/controller.h"
#include "platform/scene/component.h"

namespace Platform {

/// Keeps a player's bindings between runs. The game puts its own on the node of the `MappingHost`.
/// A load answers with the number of maps, calibrations and behaviours that it took.
class UserDataStore : public Component {
public:
    virtual int Load() = 0;
    virtual int LoadControllerData(int playerId, ControllerType controllerType, int controllerId) = 0;
    virtual int LoadControllerData(ControllerType controllerType, int controllerId) = 0;
    virtual int LoadPlayerData(int playerId) = 0;
    virtual int LoadInputBehavior(int playerId, int behaviorId) = 0;

    virtual void Save() = 0;
    virtual void SaveControllerData(int playerId, ControllerType controllerType, int controllerId) = 0;
    virtual void SaveControllerData(ControllerType controllerType, int controllerId) = 0;
    virtual void SavePlayerData(int playerId) = 0;
    virtual void SaveInputBehavior(int playerId, int behaviorId) = 0;

    virtual void OnInitialize() = 0;
    virtual void OnControllerConnected(const Controller& controller) = 0;
    virtual void OnControllerDisconnected(const Controller& controller) = 0;
    /// The players still have the controller and its maps.
    virtual void OnControllerDisconnecting(const Controller& controller) = 0;
};

}  // namespace Platform
