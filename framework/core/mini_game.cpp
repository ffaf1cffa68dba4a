/*
 * Gives mini-games their shared life cycle: starting takes an input layer, switches the controls
 * on and attaches the HUD buttons, and closing undoes this. Results travel by events, with
 * onGameOver carrying the outcome. Skipping only stops and reports the game, so the layer,
 * controls and HUD handlers stay until CloseGame is called. A change of input scheme switches the
 * controls off and on again.
 */
#include "framework/core/mini_game.h"

#include "framework/core/reference_helper.h"
#include "framework/core/services/achievements/achievement_manager.h"
#include "framework/input/a_controls.h"
#include "framework/input/input_controller_manager.h"
#include "framework/input/input_layer_manager.h"
#include "framework/ui/hud/hud.h"
#include "platform/scene/type.h"

namespace Tarnwick::Components {

using Controls::InputLayerManager;

PLATFORM_TYPE(MiniGame, Component);
PLATFORM_TYPE(LevelInfoBase, Component);
PLATFORM_TYPE(EmptySceneScript, Component);

void MiniGame::Describe(Type<MiniGame>& type) {
    type.Field("inputLayer", &MiniGame::inputLayer)
        .Field("inputControls", &MiniGame::inputControls)
        .Field("skippable", &MiniGame::skippable)
        .Field("achievementName", &MiniGame::achievementName)
        .Operation("StartGame", &MiniGame::StartGame)
        .Operation("CloseGame", &MiniGame::CloseGame)
        .Operation("ResetGame", &MiniGame::ResetGame)
        .Operation("Clear", &MiniGame::Clear)
        .Operation("Skip", &MiniGame::Skip)
        .Operation("SimulateOver", &MiniGame::SimulateOver)
        .Operation("PublishAchievement", [](MiniGame& game) { game.PublishAchievement(); });
}

std::string MiniGame::key() const {
    // Built from the node's place in the scene, so renaming or moving the node changes the key.
    return node().path('.');
}

Controls::InputControllerManager* MiniGame::input() {
    return Controls::InputControllerManager::S();
}

void MiniGame::OnFirstFrame() {
    if (auto* frontEnd = input()) frontEnd->onInputControlChange.AddOnce(this, &MiniGame::OnInputControlChange);
}

void MiniGame::StartGame() {
    Log::Info("{}StartGame", name());
    RegisterHUDEvents(true);
    gameOn = true;
    if (auto* layers = InputLayerManager::S()) layers->AddLayer(inputLayer);

    // A list that was set by hand, or filled by an earlier start, is kept; controls added below
    // the node later are not picked up.
    if (inputControls.empty()) {
        const auto found = node().FindAllBelow<Controls::AControls>(Search::IncludeInactive);
        inputControls.assign(found.begin(), found.end());
    }
    // The controls get their layer before they are switched on.
    for (const auto& controls : inputControls) controls->layer = inputLayer;
    SwitchControlsOn();
    onStart();
}

void MiniGame::CloseGame() {
    // Comes first, so a game can put its own things away while its layer and controls are still in
    // place.
    OnStopping();
    Log::Info("{}CloseGame input layer = {}", name(), EnumName(inputLayer));
    RegisterHUDEvents(false);
    gameOn = false;
    if (auto* layers = InputLayerManager::S()) layers->RemoveLayer(inputLayer);
    SwitchControlsOff();
    onClose();
}

void MiniGame::ResetGame() {
    Log::Info("{}ResetGame", name());
    RefreshControls();  // also on a closed game: its layer is gone, so its controls hear nothing
    onRestart();
}

void MiniGame::Clear() {
    onClear();
}

void MiniGame::Skip() {
    OnStopping();
    StopAllRoutines();
    gameOn = false;
    // Raised last, when the routines are stopped and gameOn is false, since a listener may close
    // the game from here.
    onGameOver(SKIP);
}

void MiniGame::SimulateOver(int outcome) {
    // Reported before closing, so listeners hear the outcome ahead of onClose.
    onGameOver(outcome);
    CloseGame();
}

void MiniGame::OnInputControlChange(Settings::InputScheme) {
    RefreshControls();
}

void MiniGame::RefreshControls() {
    SwitchControlsOff();
    SwitchControlsOn();
}

void MiniGame::SwitchControlsOn() {
    for (const auto& controls : inputControls) {
        // Disabled controls are passed over here, but SwitchControlsOff turns those off as well.
        if (controls->enabled()) controls->setIsControlsActive(true);
    }
}

void MiniGame::SwitchControlsOff() {
    for (const auto& controls : inputControls) controls->setIsControlsActive(false);
}

void MiniGame::RegisterHUDEvents(bool add) {
    // No routine runs on an inactive node, and a game is often hidden just before it is closed.
    if (ReferenceHelper::isInitialized()) {
        WireHud(add);
    } else {
        Start(WireHudWhenReady(add));
    }
}

Routine MiniGame::WireHudWhenReady(bool add) {
    co_await Until(&ReferenceHelper::isInitialized);
    WireHud(add);
}

void MiniGame::WireHud(bool add) {
    // Removing first keeps a repeated start from attaching a handler twice, which would answer one
    // click two times. The lambda is generic because the custom click carries an index and the
    // others do not.
    const auto wire = [this, add](auto& event, auto handler) {
        event.Remove(this, handler);
        if (add) event.Add(this, handler);
    };
    // Both callers make sure that the registry is initialized, so it is used without a check.
    HUD::Hud& hud = *ReferenceHelper::instance()->hud();
    wire(hud.onBackClick, &MiniGame::OnBackClick);
    wire(hud.onRestartClick, &MiniGame::OnRestartClick);
    wire(hud.onInfoClick, &MiniGame::OnInfoClick);
    wire(hud.onCustomClick, &MiniGame::OnCustomClick);
}

void MiniGame::PublishAchievement(const std::string& achievement) {
    Achievements::AchievementManager::Raise(achievement);
}

}  // namespace Tarnwick::Components
