/*
 * Runs the card auction in a scene, between the controller that keeps the rules and the renderers
 * that show the table. StartGame builds a new controller and subscribes to it. The controller
 * stops at the end of each round until SettleRound has shown the result and called EndRound and
 * then NextRound, in that order. The routines in `pacing` wait while showingTutorial is set, so an
 * open tutorial holds the table back at their next wait.
 */
#include "game/minigames/arcade/auction/auction_mini_game.h"

#include "framework/core/reference_helper.h"
#include "framework/presentation/clips/clip_ref.h"
#include "framework/ui/hud/buttons/hud_button.h"
#include "framework/ui/hud/hud.h"
#include "framework/ui/widgets/fader.h"
#include "game/minigames/arcade/auction/model/auction_controller.h"
#include "game/minigames/arcade/auction/renderers/card_renderer.h"
#include "game/minigames/arcade/auction/renderers/carpet_area_renderer.h"
#include "game/minigames/arcade/auction/renderers/player_renderer.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Auction {
namespace {

constexpr int kWon = 0;
constexpr int kLeft = 1;
// The pause between the last bid and the settling of the round. It begins only once no tutorial is
// showing.
constexpr float kRoundEndSeconds = 2;

}  // namespace

PLATFORM_TYPE(AuctionMiniGame, Tarnwick::Components::MiniGame);

void PlayIfSet(SoundEmitter* emitter) {
    if (emitter) emitter->Play();
}

void AuctionMiniGame::Describe(Type<AuctionMiniGame>& type) {
    type.Field("playerRenderers", &AuctionMiniGame::playerRenderers)
        .Field("cardRenderers", &AuctionMiniGame::cardRenderers)
        .Field("carpetAreaRenderer", &AuctionMiniGame::carpetAreaRenderer)
        .Field("tutorialClip", &AuctionMiniGame::tutorialClip)
        .Field("winScreen", &AuctionMiniGame::winScreen)
        .Field("fader", &AuctionMiniGame::fader)
        .Field("infoButton", &AuctionMiniGame::infoButton)
        .Field("tutorialAudio", &AuctionMiniGame::tutorialAudio)
        .Field("cardValues", &AuctionMiniGame::cardValues)
        .Field("goalPoints", &AuctionMiniGame::goalPoints)
        .Field("initialCoins", &AuctionMiniGame::initialCoins)
        .Operation("OnInfoClick", &AuctionMiniGame::OnInfoClick)
        .Operation("OnUseClick", &AuctionMiniGame::OnUseClick)
        .Operation("ShowInfoHint", &AuctionMiniGame::ShowInfoHint)
        .Operation("HideInfoHint", &AuctionMiniGame::HideInfoHint);
}

Wait AuctionMiniGame::WaitForTutorial() const {
    return While([this] { return showingTutorial; });
}

// The game

void AuctionMiniGame::StartGame() {
    // A card's flight waits on miniGame->WaitForTutorial, so this link must be set before a card
    // is won.
    for (const auto& card : cardRenderers) card->miniGame = this;
    auctionController = std::make_shared<AuctionController>();
    // The rules go in before CreateGame, which builds the deck from cardValues and gives the seats
    // their initialCoins. A later change to initialCoins would not reach seats already made.
    auctionController->cardValues = cardValues;
    auctionController->goalPoints = goalPoints;
    auctionController->initialCoins = initialCoins;
    auctionController->CreateGame();
    MiniGame::StartGame();
    // These events belong to the controller made above, so each game has to subscribe anew, and
    // before Begin hands out the first turn.
    auctionController->onEndRound.AddOnce(this, &AuctionMiniGame::OnEndRound);
    auctionController->onWinGame.AddOnce(this, &AuctionMiniGame::OnWinGame);
    auctionController->onNewTurn.AddOnce(this, &AuctionMiniGame::OnNewTurn);
    if (showedTutorial) return Begin();
    pacing = Start(BeginAfterTutorial());
}

Routine AuctionMiniGame::BeginAfterTutorial() {
    // Leaves a tutorial that opens in the starting frame time to set showingTutorial before the
    // wait below looks at it.
    co_await NextFrame();
    co_await WaitForTutorial();
    Begin();
}

void AuctionMiniGame::Begin() {
    auctionController->controlsActive = true;
    auctionController->NewGame();
}

void AuctionMiniGame::ResetGame() {
    MiniGame::ResetGame();
    ClearTable();
    StartGame();
}

void AuctionMiniGame::CloseGame() {
    MiniGame::CloseGame();
    ClearTable();
    HideInfoHint();
    tutorial.Stop();
    // The stopped routine no longer reaches its own HideTutorial. If showingTutorial stayed true,
    // a later WaitForTutorial would not end.
    if (showingTutorial) HideTutorial();
}

void AuctionMiniGame::ClearTable() {
    // The carpet's Restart below stops the routine that sets cardTaken, so SettleRound has to stop
    // as well or it would wait for good. In ResetGame this also ends its use of the old game's
    // players before StartGame replaces the controller.
    pacing.Stop();
    for (const auto& seat : playerRenderers) seat->Clear();
    for (const auto& card : cardRenderers) card->Restart();
    carpetAreaRenderer->Restart();
    winScreen->Dismiss();
}

// Hints at the info button once, on the boy's turn, unless the tutorial has been opened before. He
// sits at index 3, so in round 0 his turn comes when `turn` is 3: (0 + 3) % 4 = 3.
void AuctionMiniGame::OnNewTurn() {
    if (auctionController->currentPlayer().playerControlled && !infoHintShowed && !showedTutorial) ShowInfoHint();
}

void AuctionMiniGame::OnEndRound() {
    pacing = Start(SettleRound());
}

Routine AuctionMiniGame::SettleRound() {
    co_await WaitForTutorial();
    co_await Seconds(kRoundEndSeconds);

    // The buyer and the stake are read before EndRound, which sets the stakes back to 0. A highest
    // stake of 0 means that every seat has passed.
    Player& buyer = auctionController->GetBidWinner();
    const CardPtr card = auctionController->stageCard;
    cardTaken = buyer.bidCoins == 0;
    if (cardTaken) {
        carpetAreaRenderer->Restart();  // Nobody wanted it.
    } else {
        carpetAreaRenderer->Start(carpetAreaRenderer->WinBidDo(&buyer, card, [this] { cardTaken = true; }));
        for (const auto& seat : playerRenderers) seat->WinBid(buyer, card);
    }
    // Coins and points change hands here, while the card may still be on its way. Only NextRound
    // waits for cardTaken, which is already true if nobody bid.
    auctionController->EndRound();

    co_await WaitForTutorial();
    co_await Until([this] { return cardTaken; });
    auctionController->NextRound();
}

void AuctionMiniGame::OnWinGame(Player& player) {
    pacing = Start(ShowWinner(&player));
}

Routine AuctionMiniGame::ShowWinner(Player* player) {
    co_await WaitForTutorial();
    winScreen->PlayWinner(*player, [this](WinScreen::Result result) { OnWinScreenDone(result); });
}

// A restart goes straight into a new game and reports nothing; any other result ends the mini game
// through onGameOver.
void AuctionMiniGame::OnWinScreenDone(WinScreen::Result result) {
    if (result == WinScreen::Result::Restart) return StartGame();
    onGameOver(result == WinScreen::Result::Win ? kWon : kLeft);
}

// The tutorial

void AuctionMiniGame::ShowInfoHint() {
    infoHintShowed = true;
    const auto* hud = Tarnwick::Components::ReferenceHelper::currentHud();
    if (!infoButton && hud) infoButton = hud->GetButton(Tarnwick::Controls::ActionCommand::INFO);
    if (infoButton) infoButton->ShowHint();
}

void AuctionMiniGame::HideInfoHint() {
    if (infoButton) infoButton->HideHint();
}

void AuctionMiniGame::OnInfoClick() {
    if (!showingTutorial) tutorial = Start(OpenTutorial());
}

// A click during the ending is ignored, or it would start the ending over. Stopping OpenTutorial
// first keeps it from running EndTutorial a second time.
void AuctionMiniGame::OnUseClick() {
    if (!showingTutorial || endingTutorial) return;
    tutorial.Stop();
    tutorial = Start(EndTutorial());
}

// Needs a started game, since it writes to auctionController. Setting showedTutorial also silences
// the hint in OnNewTurn and lets the next StartGame begin without waiting.
Routine AuctionMiniGame::OpenTutorial() {
    HideInfoHint();
    showingTutorial = true;
    showedTutorial = true;
    fader->Show();
    auctionController->controlsActive = false;
    tutorialClip->Show();
    PlayIfSet(tutorialAudio);
    co_await tutorialClip->PlaySeqDo("tutorial");
    co_await EndTutorial();
}

Routine AuctionMiniGame::EndTutorial() {
    endingTutorial = true;
    co_await tutorialClip->PlaySeqDo("tutorial_end");
    HideTutorial();
}

void AuctionMiniGame::HideTutorial() {
    tutorialClip->Hide();
    fader->Hide();
    showingTutorial = false;
    endingTutorial = false;
    auctionController->controlsActive = true;
}

}  // namespace Vesk::MiniGames::Auction
