#pragma once

#include <list>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/input/input_player.h"

namespace Platform {

class InputDevices;
class UserDataStore;

/// The engine service that turns controllers into the named actions of players.
/// The first player gets the keyboard, the mouse and every pad.
class InputMapping {
public:
    /// The player who stands for the application itself. It has no controllers.
    static constexpr int kSystemPlayerId = 9999;

    static InputMapping& Get();

    InputMapping();

    /// False when the content has no input settings.
    bool isReady() const { return !players_.empty(); }
    const InputConfig& config() const { return config_; }

    /// Every player, the system player first.
    std::list<InputPlayer>& players() { return players_; }
    InputPlayer* FindPlayer(int id);

    std::vector<Controller*> controllers(ControllerType type) const;
    Controller* FindController(ControllerType type, int id) const;
    /// Null before anything was used, and after a pad was unplugged until something is used again.
    const Controller* lastActiveController() const;

    /// Null while no `MappingHost` has named one.
    UserDataStore* userDataStore() const;
    /// Puts a store in charge and initialises it.
    void setUserDataStore(UserDataStore& newStore);

    Event<const Controller&> onControllerConnected;
    Event<const Controller&> onControllerDisconnected;

private:
    void Update();
    void Connect(const Controller& controller);
    void Disconnect(const Controller& controller);

    InputDevices& devices;
    InputConfig config_;
    std::list<InputPlayer> players_;
    Ref<UserDataStore> store;
};

}  // namespace Platform
