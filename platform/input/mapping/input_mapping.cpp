/*
 * Creates the players from the settings file and then passes device events on to them, to the
 * store and to listeners. Without the file the constructor returns early, leaving no players and
 * no subscriptions, which is what `isReady` reports. Connect and Disconnect fix the order in which
 * players, store and listeners learn of a controller.
 */
#include "platform/input/mapping/input_mapping.h"

#include <algorithm>

#include "platform/assets/data.h"
#include "platform/core/engine.h"
#include "platform/input/input_devices.h"
#include "platform/input/mapping/user_data_store.h"

namespace Platform {
namespace {

constexpr const char* kSettingsFile = "settings/input.yaml";
constexpr int kFirstPlayerId = 0;

}  // namespace

PLATFORM_SERVICE(InputMapping);

InputMapping& InputMapping::Get() {
    return Engine::Get<InputMapping>();
}

InputMapping::InputMapping() : devices(Engine::Get<InputDevices>()) {
    if (!Content::Exists(kSettingsFile)) return;
    config_ = InputConfig::FromData(Data::Load(kSettingsFile));

    // The system player goes in first, as `players()` promises; the named ones follow with ids 0,
    // 1 and so on in list order.
    players_.emplace_back(kSystemPlayerId, "System", config_);
    for (int id = kFirstPlayerId; const std::string& name : config_.playerNames)
        players_.emplace_back(id++, name, config_);
    // The keyboard and mouse are connected by hand, before the subscriptions and while `store` is
    // still null, so no store hears of them through OnControllerConnected.
    Connect(devices.keyboard);
    Connect(devices.mouse);

    devices.onConnected.Add(this, &InputMapping::Connect);
    devices.onDisconnected.Add(this, &InputMapping::Disconnect);
    devices.onUpdated.Add(this, &InputMapping::Update);
}

InputPlayer* InputMapping::FindPlayer(int id) {
    const auto found = std::ranges::find(players_, id, &InputPlayer::id);
    return found == players_.end() ? nullptr : &*found;
}

std::vector<Controller*> InputMapping::controllers(ControllerType type) const {
    if (type == ControllerType::Keyboard) return {&devices.keyboard};
    if (type == ControllerType::Mouse) return {&devices.mouse};
    std::vector<Controller*> pads;
    if (type == ControllerType::Joystick) {
        for (const auto& pad : devices.pads) pads.push_back(pad.get());
    }
    return pads;
}

Controller* InputMapping::FindController(ControllerType type, int id) const {
    for (Controller* controller : controllers(type)) {
        if (controller->id == id) return controller;
    }
    return nullptr;
}

const Controller* InputMapping::lastActiveController() const {
    return devices.lastActive;
}

UserDataStore* InputMapping::userDataStore() const {
    return store;
}

// The store is set before it is initialised, so code run by OnInitialize already gets it from
// `userDataStore()`.
void InputMapping::setUserDataStore(UserDataStore& newStore) {
    store = &newStore;
    newStore.OnInitialize();
}

void InputMapping::Update() {
    for (InputPlayer& player : players_) player.Update();
}

// The player is given the controller first, so the store and the listeners find it already
// assigned.
void InputMapping::Connect(const Controller& controller) {
    if (InputPlayer* player = FindPlayer(kFirstPlayerId)) player->Assign(controller);
    if (store) store->OnControllerConnected(controller);
    onControllerConnected(controller);
}

// The store is told twice: before Unassign, while the players' maps can still be saved, and after
// it, when the controller is gone from every player.
void InputMapping::Disconnect(const Controller& controller) {
    if (store) store->OnControllerDisconnecting(controller);
    for (InputPlayer& player : players_) player.Unassign(controller);
    if (store) store->OnControllerDisconnected(controller);
    onControllerDisconnected(controller);
}

}  // namespace Platform
