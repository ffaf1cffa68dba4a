/*
 * Answers questions about play by looking up a singleton or the scene's registry afresh on each
 * call, so nothing is cached here and a service that comes or goes is noticed at the next call.
 * When the lookup gives null, the getters fall back to a plain default and the setters do nothing.
 * The state queries build on one another: `AnyState` and `EveryState` test a flag over the list
 * that `activeStates` has cleared of nulls.
 */
#include "framework/ui/play_state.h"

#include <algorithm>

#include "framework/core/loading/loader.h"
#include "framework/core/reference_helper.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/settings/user_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/input/input_layer_manager.h"
#include "framework/pnc/states/timeline_state.h"

namespace Tarnwick::Play {

using Controls::InputLayerManager;
using PnC::States::TimelineState;
using Settings::GameSettings;

Controls::InputControllerManager* input() {
    return Controls::InputControllerManager::S();
}

InputScheme scheme() {
    const GameSettings* settings = GameSettings::S();
    return settings ? settings->userSettings->inputScheme() : InputScheme::Touch;
}

void setScheme(InputScheme scheme) {
    if (GameSettings* settings = GameSettings::S()) settings->userSettings->SetInputScheme(scheme);
}

InputLayer topLayer() {
    const InputLayerManager* layers = InputLayerManager::S();
    return layers ? layers->currentLayer() : InputLayer::None;
}

bool OnLayer(InputLayer mask) {
    return Controls::InputByLayerHelper::Contains(mask, topLayer());
}

// A push made while there is no layer manager is dropped, not kept for later.
void PushLayer(InputLayer layer) {
    if (InputLayerManager* layers = InputLayerManager::S()) layers->AddLayer(layer);
}

void PopLayer(InputLayer layer) {
    if (InputLayerManager* layers = InputLayerManager::S()) layers->RemoveLayer(layer);
}

bool inDebugMode() {
    const GameSettings* settings = GameSettings::S();
    return !settings || settings->debugModeIsActive;
}

void EnterDebugMode() {
    if (GameSettings* settings = GameSettings::S()) settings->debugModeIsActive = true;
}

HUD::Hud* hud() {
    const auto* registry = Components::ReferenceHelper::S();
    return registry ? registry->hud() : nullptr;
}

PnC::Inventory::Inventory* inventory() {
    const auto* registry = Components::ReferenceHelper::S();
    return registry ? registry->inventory.get() : nullptr;
}

Audio::AudioManager* audioManager() {
    const auto* registry = Components::ReferenceHelper::S();
    return registry ? registry->audioManager() : nullptr;
}

bool isLoading() {
    const Loader::Loader* cover = Loader::Loader::S();
    return cover && cover->isOpen;
}

std::vector<TimelineState*> activeStates() {
    const auto* registry = Components::ReferenceHelper::S();
    if (!registry) return {};
    std::vector<TimelineState*> states = registry->activeStates();
    // The flag tests below read through each pointer, so a null left in the list would be
    // dereferenced.
    std::erase(states, nullptr);
    return states;
}

bool AnyState(bool TimelineState::* flag) {
    return std::ranges::any_of(activeStates(), flag);
}

// With no active state this is true, while `AnyState` is false; a caller that needs at least one
// state must ask for that as well.
bool EveryState(bool TimelineState::* flag) {
    return std::ranges::all_of(activeStates(), flag);
}

}  // namespace Tarnwick::Play
