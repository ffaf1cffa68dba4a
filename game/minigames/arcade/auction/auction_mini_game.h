#pragma once

#include "framework/core/mini_game.h"
#include "game/minigames/arcade/auction/model/deck.h"
#include "game/minigames/arcade/auction/win_screen.h"

namespace Tarnwick::HUD {
class HudButton;
}

namespace Vesk::MiniGames::Auction {

/// The card auction in a scene: it starts each game, paces the end of each round, and shows the tutorial and the
/// winner. It reports 0 when the boy has won, and 1 when he has lost and leaves.
class AuctionMiniGame : public Tarnwick::Components::MiniGame {
public:
    static void Describe(Type<AuctionMiniGame>& type);

    std::vector<Ref<Renderers::PlayerRenderer>> playerRenderers;
    std::vector<Ref<Renderers::CardRenderer>> cardRenderers;
    Ref<Renderers::CarpetAreaRenderer> carpetAreaRenderer;
    /// With the sequences "tutorial" and "tutorial_end".
    Ref<Tarnwick::ClipRefs::ClipRef> tutorialClip;
    Ref<WinScreen> winScreen;
    Ref<Tarnwick::UI::Fader> fader;            ///< behind the tutorial
    Ref<Tarnwick::HUD::HudButton> infoButton;  ///< The HUD's, unless given.
    Ref<SoundEmitter> tutorialAudio;           ///< optional
    /// Every game's rules: the deck holds a red and a black card of each value.
    std::vector<int> cardValues = Deck::DefaultSourceCards();
    int goalPoints = 30;
    int initialCoins = 10;

    bool showedTutorial = false;
    bool showingTutorial = false;
    bool infoHintShowed = false;
    /// The current game; null before the first.
    std::shared_ptr<AuctionController> auctionController;

    bool paused() const { return showingTutorial; }
    bool resetOnClose() const override { return false; }
    /// The table stands still at these while the tutorial shows.
    Wait WaitForTutorial() const;

    void StartGame() override;
    void ResetGame() override;
    void CloseGame() override;
    void OnInfoClick() override;
    /// Ends the tutorial early.
    void OnUseClick();
    void ShowInfoHint();
    void HideInfoHint();

private:
    void Begin();
    Routine BeginAfterTutorial();
    void OnNewTurn();
    void OnEndRound();
    Routine SettleRound();
    void OnWinGame(Player& player);
    Routine ShowWinner(Player* player);
    void OnWinScreenDone(WinScreen::Result result);
    /// Stops whatever the current game still had to show.
    void ClearTable();

    Routine OpenTutorial();
    Routine EndTutorial();
    void HideTutorial();

    RoutineHandle pacing;  ///< The start, the end of a round or the win.
    RoutineHandle tutorial;
    bool endingTutorial = false;
    bool cardTaken = false;
};

/// For the auction's optional sounds.
void PlayIfSet(SoundEmitter* emitter);

}  // namespace Vesk::MiniGames::Auction
