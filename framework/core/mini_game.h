#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"
#include "framework/core/save/savable.h"
#include "framework/input/input_layer.h"
#include "framework/input/input_scheme.h"

namespace Tarnwick::Components {

/// The base of every mini-game. A `TimelineStateGame` starts and closes it; in between it owns an input layer, its
/// controls and the HUD's buttons, and it ends by raising `onGameOver`.
class MiniGame : public Component, public Save::ISavable {
public:
    /// The outcome of a skipped game.
    static constexpr int SKIP = -100;

    static void Describe(Type<MiniGame>& type);

    Controls::InputLayer inputLayer = Controls::InputLayer::MiniGame;
    /// Left empty, the first start fills it with the controls at and below this node.
    std::vector<Ref<Controls::AControls>> inputControls;
    bool skippable = false;
    std::string achievementName;

    Event<> onClear;
    Event<> onStart;
    Event<> onClose;
    Event<int> onGameOver;
    Event<> onTutorialOver;
    Event<> onRestart;
    Event<int> onCompleteLevel;
    /// Asks the hosting state to take its custom HUD buttons away.
    Event<> onHudReset;

    bool gameOn = false;

    bool shouldSerialize() const override { return false; }
    Json ToDict() const override { return {}; }
    void FromDict(const Json&) override {}
    std::string key() const;

    virtual bool resetOnClose() const { return true; }
    /// Which of its own levels the game is at; hints are chosen by it.
    virtual int level() const { return 0; }
    virtual bool serializeClipRefs() const { return false; }
    virtual bool allowRestart() const { return true; }
    /// The level timeline's marker that the game runs by itself once it is won, or none: the scene that it closes with.
    virtual std::string closingScene() const { return {}; }

    virtual void StartGame();
    /// May be called on a game that is already closed.
    virtual void CloseGame();
    virtual void ResetGame();
    virtual void Clear();
    /// Reports `SKIP`. Closing is left to the host.
    virtual void Skip();
    /// Ends the game with a chosen outcome.
    virtual void SimulateOver(int outcome);

    /// Switches every enabled control off and on again.
    virtual void RefreshControls();
    virtual void OnInputControlChange(Settings::InputScheme scheme);
    virtual void OnBackClick() {}
    virtual void OnRestartClick() { ResetGame(); }
    virtual void OnInfoClick() {}
    virtual void OnCustomClick(int /*index*/) {}

    /// Attaches or detaches the four click handlers, as soon as the HUD is there.
    void RegisterHUDEvents(bool add);
    void PublishAchievement() const { PublishAchievement(achievementName); }
    static void PublishAchievement(const std::string& achievement);

    static Controls::InputControllerManager* input();

protected:
    /// An override calls this first.
    void OnFirstFrame() override;
    /// What a game puts away the moment it stops, closed or skipped, before the base closes or reports it: a lesson
    /// still up, a meter still running.
    virtual void OnStopping() {}

private:
    Routine WireHudWhenReady(bool add);
    void WireHud(bool add);
    void SwitchControlsOn();
    void SwitchControlsOff();
};

/// Describes one level of a mini-game that has several. Clips below it are never saved.
class LevelInfoBase : public Component {
public:
    virtual void StartLevel() {}
    virtual void EndLevel() {}
};

/// Does nothing; a host for routines, or a mark on a node.
class EmptySceneScript : public Component {};

}  // namespace Tarnwick::Components
