#pragma once

#include <string_view>
#include <vector>

#include "framework/core/declarations.h"
#include "framework/core/settings/level.h"
#include "platform/scene/scenes.h"

namespace Tarnwick::Components {

/// The scene's registry: who is in it, and whether its services are ready. The lists hold what was active when the
/// scene was loaded.
class ReferenceHelper : public Component {
public:
    static constexpr std::string_view STATES_PATH = "STATES";
    static constexpr std::string_view INVENTORY_PATH = "INVENTORY";

    static void Describe(Type<ReferenceHelper>& type);

    /// Null in a scene without a registry.
    static ReferenceHelper* instance();
    static ReferenceHelper* S() { return instance(); }
    /// What components wait for before they subscribe: `co_await Until(&ReferenceHelper::isInitialized)`.
    static bool isInitialized();
    /// The HUD of the scene; null while there is none, or no registry.
    static HUD::Hud* currentHud();

    // A scene may set these; what it leaves out is searched for.
    std::vector<Ref<PnC::States::StateMachine>> stateMachines;
    Ref<PnC::States::StateMachine> mainStateMachine;
    Ref<PnC::Inventory::InventoryUseEffects> inventoryEffects;
    Ref<PnC::Inventory::Inventory> inventory;
    Asset<PnC::InputButtonImageBank> inputImageBank;
    Ref<UI::Fader> fader;
    std::vector<Ref<PnC::Area::ActionZonesManager>> actionZoneManagers;
    Ref<Hints::HintManager> hintManager;
    Ref<Camera> mainCamera;

    // Always searched for.
    std::vector<Ref<Timeline::TimelineController>> timelineControllers;
    std::vector<Ref<PnC::Inventory::Inventory>> inventories;
    std::vector<Ref<PnC::Controllables::Controllable>> controllables;
    std::vector<Ref<PnC::GameEvents::GameEventsMan>> gameEventsMan;
    std::vector<Ref<Flimmers::FlimmerAnimatorLayerChanger>> layerChangers;
    std::vector<Ref<ClipRefs::ClipRef>> clipRefs;
    Ref<PostProcessing::PostProcessMan> postProcessMan;
    Ref<NavSurface> navMeshSurface;
    std::vector<Ref<Cam::PopupCam>> popups;
    std::vector<Ref<MiniGame>> miniGames;

    /// Audio, input and the HUD are all up.
    bool initialized() const;

    // Searched for on every read until they are found; any may be null.
    HUD::Hud* hud() const;
    void setHud(HUD::Hud* hud);
    Audio::AudioManager* audioManager() const;
    Loader::Loader* loader() const;
    Controls::ControlsSettings* controlSettings() const;
    AnimationEffects::ClicksEmitter* clicks() const;
    HUD::CinematicBlack* cinematicBlack() const;
    Utils::SceneLoader* sceneLoader() const;

    Save::GameData* gameData() const;
    Controls::InputControllerManager* controlMan() const;

    Settings::Level currentLevel() const;
    bool inActiveLevel() const;
    /// That of the main machine.
    PnC::States::TimelineState* activeState() const;
    /// One for each machine; null where a machine has none.
    std::vector<PnC::States::TimelineState*> activeStates() const;
    std::vector<PnC::States::TimelineState*> GetAllStates() const;
    std::vector<PnC::Interactions::Interaction*> GetAllInteractions() const;
    std::vector<PnC::Area::ActionZone*> GetAllActionZones() const;

    /// Fills an empty reference with the first `T` of the loaded scenes.
    template <class T>
    static T* Setup(Ref<T>& field) {
        if (!field) field = Scenes::Find<T>();
        return field;
    }

protected:
    void OnCreate() override;

private:
    mutable Ref<HUD::Hud> hud_;
    mutable Ref<Audio::AudioManager> audioManager_;
    mutable Ref<Loader::Loader> loader_;
    mutable Ref<Controls::ControlsSettings> controlSettings_;
    mutable Ref<AnimationEffects::ClicksEmitter> clicks_;
    mutable Ref<HUD::CinematicBlack> cinematicBlack_;
    mutable Ref<Utils::SceneLoader> sceneLoader_;
};

}  // namespace Tarnwick::Components
