#pragma once

#include "framework/core/mini_game.h"
#include "game/boardgame/forward.h"
#include "game/minigames/board/sheep/sukoban_config.h"

namespace Platform {
class Puppet;
}

namespace Vesk::MiniGames::GraphGame {

/// The sheep puzzle's shell. Once the flock is home it celebrates, closes its popup and reports 0.
class SukobanGameController : public Tarnwick::Components::MiniGame {
public:
    static void Describe(Type<SukobanGameController>& type);

    Ref<GameBoard> gameBoard;
    Ref<Tarnwick::Cam::PopupCam> popupCam;
    Ref<Puppet> fence;
    Ref<SoundEmitter> winAudio;
    Ref<Node> canPlayGo;  ///< active while there is something to play

    /// Never cleared: the puzzle is won once in a scene.
    bool finishingOff = false;
    bool firstTime = true;
    std::optional<SukobanConfig> sukobanConfig;

    void StartGame() override;
    void ResetGame() override;
    void Skip() override;
    void OnGameOver();
    void SukobanConfigLoaded(std::optional<SukobanConfig> config) { sukobanConfig = config.value_or(SukobanConfig{}); }

protected:
    /// In place of the base's, so a change of device does not refresh the controls.
    void OnFirstFrame() override;

private:
    Routine FinishOff();
    void Celebrate();
};

}  // namespace Vesk::MiniGames::GraphGame
