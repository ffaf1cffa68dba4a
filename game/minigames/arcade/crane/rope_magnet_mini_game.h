#pragma once

#include "framework/core/mini_game.h"
#include "game/minigames/arcade/crane/forward.h"

namespace Vesk::MiniGames::RopeMagnet {

/// The magnet crane: load the cart with the right weight of scrap, and fill the tray with the chips that it earns.
/// The rig and the loose objects are copied from templates at every start and restart.
class RopeMagnetMiniGame : public Tarnwick::Components::MiniGame {
public:
    static void Describe(Type<RopeMagnetMiniGame>& type);

    Ref<Node> ropeMagnetCutout;
    Ref<Node> movingObjectsCutout;
    Ref<ChipCounter> chipCounter;
    Ref<VirtualCamera> followMagnet;
    Ref<Node> tutorialCanvas;

    Ref<Node> ropeMagnetGO;
    Ref<Node> movingObjectsGO;
    Ref<Magnet> magnet;
    Ref<RopeWheel> ropeWheel;
    Ref<Node> followObject;

    bool resetOnClose() const override { return false; }
    void StartGame() override;
    void CloseGame() override;
    void ResetGame() override;
    void RefreshControls() override;

    void CreateRopeMagnet();
    void KillRopeMagnet();
    void OnGoalReached() { onGameOver(0); }

protected:
    void OnCreate() override;

private:
    void OnInputSchemeChange(Tarnwick::Settings::InputScheme scheme);
    void ShowTutorial(bool show);
};

}  // namespace Vesk::MiniGames::RopeMagnet
