/*
 * Fills the scene's registry once, on creation, and then answers questions about the scene from
 * it. What the scene has set by hand comes first; gaps are filled from nodes with fixed names or
 * by a search for the type. Services such as the HUD and audio are looked up lazily instead, on
 * first read, and kept in mutable fields. The queries at the end walk from machines to states to
 * interactions, so their results depend on the lists that OnCreate has completed.
 */
#include "framework/core/reference_helper.h"

#include <algorithm>

#include "framework/core/loading/loader.h"
#include "framework/core/loading/scene_loader.h"
#include "framework/core/mini_game.h"
#include "framework/core/save/game_data.h"
#include "framework/core/settings/level_settings.h"
#include "framework/core/singleton.h"
#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/pnc/bag/inventory_use_effects.h"
#include "framework/pnc/flags/game_events_man.h"
#include "framework/pnc/input_button_image_bank.h"
#include "framework/pnc/inventory/inventory.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/cameras/popup_cam.h"
#include "framework/presentation/clips/clip_ref.h"
#include "framework/presentation/clips/flimmer_animator_layer_changer.h"
#include "framework/presentation/effects/clicks_emitter.h"
#include "framework/presentation/effects/post_process_man.h"
#include "framework/scene/areas/action_zones_manager.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/ui/hints/hint_manager.h"
#include "framework/ui/hud/cinematic_black.h"
#include "framework/ui/hud/hud.h"
#include "framework/ui/widgets/fader.h"
#include "platform/input/mapping/input_mapping.h"
#include "platform/navigation/nav_surface.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Tarnwick::Components {
namespace {

using PnC::States::TimelineState;

/// Keeps the list's live entries in front, and appends the rest of the scenes' `T`.
template <class T>
void Complete(std::vector<Ref<T>>& list) {
    // Empty entries go first, so that readers which dereference the list do not meet the gaps a
    // scene left in it. With A, null, B set and A, B, C found, the result is A, B, C.
    std::erase(list, nullptr);
    for (T* found : Scenes::FindAll<T>()) {
        if (std::ranges::find(list, found) == list.end()) list.push_back(found);
    }
}

// Replaces the list outright, so anything a scene had put there is lost, unlike with Complete.
template <class T>
void Collect(std::vector<Ref<T>>& list) {
    const auto found = Scenes::FindAll<T>();
    list.assign(found.begin(), found.end());
}

template <class T>
void SetupFromNode(Ref<T>& field, std::string_view nodeName) {
    // A reference that is already set wins over the named node. When no node has the name, the
    // field stays empty and no error is logged.
    if (field) return;
    if (const Node* node = Scenes::FindNode(nodeName)) field = node->Get<T>();
}

}  // namespace

PLATFORM_TYPE(ReferenceHelper, Component);

// Only the fields a scene may set are registered here. The lists that OnCreate collects afresh are
// left out, since a stored value would be overwritten.
void ReferenceHelper::Describe(Type<ReferenceHelper>& type) {
    type.Field("stateMachines", &ReferenceHelper::stateMachines)
        .Field("mainStateMachine", &ReferenceHelper::mainStateMachine)
        .Field("inventoryEffects", &ReferenceHelper::inventoryEffects)
        .Field("inventory", &ReferenceHelper::inventory)
        .Field("inputImageBank", &ReferenceHelper::inputImageBank)
        .Field("fader", &ReferenceHelper::fader)
        .Field("actionZoneManagers", &ReferenceHelper::actionZoneManagers)
        .Field("hintManager", &ReferenceHelper::hintManager)
        .Field("mainCamera", &ReferenceHelper::mainCamera);
}

ReferenceHelper* ReferenceHelper::instance() {
    return Utils::Registered<ReferenceHelper>::OrFind();
}

// Goes through the static lookup on each call, so it can be polled before the registry exists and
// simply answers false.
bool ReferenceHelper::isInitialized() {
    const ReferenceHelper* registry = instance();
    return registry && registry->initialized();
}

HUD::Hud* ReferenceHelper::currentHud() {
    const ReferenceHelper* registry = instance();
    return registry ? registry->hud() : nullptr;
}

void ReferenceHelper::OnCreate() {
    // A surplus registry stops here with its fields unfilled, and instance() goes on answering
    // with the other one.
    if (instance() != this) {
        Log::Error("More than one instance of Reference helper in scene");
        return;
    }

    // The scene's cameras are not enabled yet, so `Camera::main` does not know them.
    if (const Node* tagged = Scenes::FindTagged("MainCamera"); tagged && !mainCamera)
        mainCamera = tagged->Get<Camera>();
    // The fallback is used when no node is tagged as the main camera, or the tagged one gave no
    // camera.
    if (!mainCamera) mainCamera = Camera::main();
    // A scene can hold several machines and inventories, so the main ones are chosen by node name.
    // A plain search would give whichever comes first.
    SetupFromNode(mainStateMachine, STATES_PATH);
    SetupFromNode(inventory, INVENTORY_PATH);
    Setup(fader);
    Setup(hintManager);
    Setup(navMeshSurface);
    Setup(postProcessMan);
    Setup(inventoryEffects);

    // Entries set by the scene keep their order at the front, and activeStates answers in that
    // same order.
    Complete(stateMachines);
    Complete(actionZoneManagers);
    Collect(inventories);
    Collect(gameEventsMan);
    Collect(timelineControllers);
    Collect(controllables);
    Collect(layerChangers);
    Collect(clipRefs);
    Collect(popups);
    Collect(miniGames);
}

// The checks run from left to right, so the HUD is searched for only once audio and input are
// ready. The answer is worked out anew on each call and can turn false again, for example when the
// HUD goes away and no other is found.
bool ReferenceHelper::initialized() const {
    const auto* audio = audioManager();
    return audio && audio->initialized() && InputMapping::Get().isReady() && hud();
}

// The method is const yet may fill hud_, which is why the field is mutable. The same holds for the
// other service getters that use Setup.
HUD::Hud* ReferenceHelper::hud() const {
    return Setup(hud_);
}
// Passing null does not switch the HUD off: the next read finds the field empty and searches the
// scenes again.
void ReferenceHelper::setHud(HUD::Hud* hud) {
    hud_ = hud;
}
Audio::AudioManager* ReferenceHelper::audioManager() const {
    return Setup(audioManager_);
}
Loader::Loader* ReferenceHelper::loader() const {
    return Setup(loader_);
}
Controls::ControlsSettings* ReferenceHelper::controlSettings() const {
    return Setup(controlSettings_);
}
AnimationEffects::ClicksEmitter* ReferenceHelper::clicks() const {
    return Setup(clicks_);
}
HUD::CinematicBlack* ReferenceHelper::cinematicBlack() const {
    return Setup(cinematicBlack_);
}
Utils::SceneLoader* ReferenceHelper::sceneLoader() const {
    return Setup(sceneLoader_);
}

Save::GameData* ReferenceHelper::gameData() const {
    return Save::GameData::instance();
}
Controls::InputControllerManager* ReferenceHelper::controlMan() const {
    return Controls::InputControllerManager::S();
}

Settings::Level ReferenceHelper::currentLevel() const {
    return Settings::LevelSettings::currentLevel();
}
bool ReferenceHelper::inActiveLevel() const {
    return Settings::IsPlayable(currentLevel());
}

TimelineState* ReferenceHelper::activeState() const {
    return mainStateMachine ? mainStateMachine->activeState() : nullptr;
}

std::vector<TimelineState*> ReferenceHelper::activeStates() const {
    std::vector<TimelineState*> states;
    // Machines without a state still get an entry, so index i here matches index i in
    // stateMachines. Three machines of which the second is idle give a state, null and a state.
    for (const auto& machine : stateMachines) states.push_back(machine ? machine->activeState() : nullptr);
    return states;
}

std::vector<TimelineState*> ReferenceHelper::GetAllStates() const {
    std::vector<TimelineState*> states;
    // Unlike activeStates, this dereferences each entry unchecked and relies on the list holding
    // live machines only.
    for (const auto& machine : stateMachines) std::ranges::copy(machine->GetAllStates(), std::back_inserter(states));
    return states;
}

std::vector<PnC::Interactions::Interaction*> ReferenceHelper::GetAllInteractions() const {
    std::vector<PnC::Interactions::Interaction*> interactions;
    // The order is that of the machines, then of the states within each one.
    for (TimelineState* state : GetAllStates())
        std::ranges::copy(state->interactions(), std::back_inserter(interactions));
    return interactions;
}

std::vector<PnC::Area::ActionZone*> ReferenceHelper::GetAllActionZones() const {
    std::vector<PnC::Area::ActionZone*> zones;
    for (const auto& manager : actionZoneManagers) std::ranges::copy(manager->GetAllZones(), std::back_inserter(zones));
    return zones;
}

}  // namespace Tarnwick::Components
