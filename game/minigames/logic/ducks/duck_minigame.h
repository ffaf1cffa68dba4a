#pragma once

#include <string>
#include <vector>

#include "framework/core/mini_game.h"
#include "game/minigames/logic/ducks/model/duck.h"

namespace Platform {
class SoundEmitter;
}

namespace Tarnwick::HUD {
class CustomHudButton;
}

namespace Vesk::MiniGames::Ducks {

class DuckBoard;
class DuckBoardRenderer;
class EnergyOverlay;

/// Joins the duck fuel puzzle's rules to its views, and plays its tutorial. It reports 0 the moment the last duck is
/// home, so a host that wants the cheering seen must stay active for a while.
class DuckMinigame : public Tarnwick::Components::MiniGame {
public:
    static void Describe(Type<DuckMinigame>& type);

    Ref<DuckBoard> board;
    Ref<DuckBoardRenderer> boardRenderer;
    Ref<Tarnwick::ClipRefs::FlimmerClipRef> tutroialClip;
    Ref<SoundEmitter> tutorialAudio;  ///< optional
    std::string seqTutorial = "tutorial";
    std::string seqTutorialAgain = "tutorial_again";  ///< shown over and over, once the ducks may go
    std::string seqTutorialOut = "tutorial_out";
    Ref<Node> canPlay;  ///< without it no duck acts; whether it is active does not matter
    Ref<EnergyOverlay> energyOverlay;
    Asset<Sprite> gasSprite;  ///< has no effect

    bool inTutorial = false;
    bool showedTutorial = false;
    Ref<Tarnwick::HUD::CustomHudButton> gasButton;

    bool isActiveControls() const;

    void StartGame() override;
    void ResetGame() override;
    void CloseGame() override;
    void OnInfoClick() override;
    /// The energy button, pressed by a finger or the mouse, shows the selected duck's ways to share; the pad holds it
    /// to share by the stick instead.
    void OnCustomClick(int index) override;

protected:
    void OnFrame() override;

private:
    struct Request {
        Ref<Duck> duck;
        ActionType action;
    };

    void SetUpBoard();
    void OnDuckAction(Duck& duck, ActionType action);
    void OnWin() { onGameOver(0); }
    /// Once the flag is home, a duck that comes home while others are still out has their homes call them.
    void CallTheMissing(const Duck& arrived);
    void PlayTutorial();
    Routine ShowTutorialDo();
    /// A lesson cut short, as by leaving the game, leaves the board as the lesson's end would.
    void EndTutorial();

    /// What ducks asked for on arriving while the tutorial played. No press could ask for it again.
    std::vector<Request> heldArrivals;
    RoutineHandle tutorial;
    int ducksSent = 0;
};

}  // namespace Vesk::MiniGames::Ducks
