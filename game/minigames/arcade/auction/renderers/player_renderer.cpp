/*
 * Plays out one seat's part of the auction: model signals come in, and clips, sounds and coin
 * counts go out. A turn start launches a routine that ends in the bid panel or in the seat's
 * strategy. The placed bid then launches another, which advances the turn only after its clip has
 * played, so the game keeps pace with the animation. Routines wait for the tutorial before they go
 * on. Lost stakes and received coins also arrive as signals, while a won card is handed in by a
 * direct call.
 */
#include "game/minigames/arcade/auction/renderers/player_renderer.h"

#include <algorithm>

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/arcade/auction/auction_mini_game.h"
#include "game/minigames/arcade/auction/bid_ui.h"
#include "game/minigames/arcade/auction/model/auction_controller.h"
#include "game/minigames/arcade/auction/renderers/card_renderer.h"
#include "game/minigames/arcade/auction/renderers/carpet_area_renderer.h"
#include "game/minigames/arcade/auction/renderers/money_stack.h"
#include "game/minigames/arcade/auction/strategy/player_strategy.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"
#include "platform/ui/label.h"

namespace Vesk::MiniGames::Auction::Renderers {

using Tarnwick::ClipRefs::WrapMode;

namespace {

constexpr int kStartingCoins = 10;
/// From these amounts on, stakes look alike.
constexpr int kManyCoinsBid = 4;
constexpr int kManyCoinsBack = 3;
constexpr float kOpeningSeconds = 1.5f;
constexpr float kWinMarkSeconds = 2;

// Builds the amount part of a sequence name. With a limit of 4, an amount of 3 gives "3", while 4
// and 7 both give "4plus".
std::string CoinCount(int amount, int many) {
    return amount < many ? std::to_string(amount) : fmt::format("{}plus", many);
}

}  // namespace

PLATFORM_TYPE(PlayerRenderer, Component);

void PlayerRenderer::Describe(Type<PlayerRenderer>& type) {
    type.Field("miniGame", &PlayerRenderer::miniGame)
        .Field("id", &PlayerRenderer::id)
        .Field("bank", &PlayerRenderer::bank)
        .Field("bid", &PlayerRenderer::bid)
        .Field("scoreText", &PlayerRenderer::scoreText)
        .Field("cards", &PlayerRenderer::cards)
        .Field("bidUI", &PlayerRenderer::bidUI)
        .Field("playerClip", &PlayerRenderer::playerClip)
        .Field("coinClip", &PlayerRenderer::coinClip)
        .Field("cardClipClip", &PlayerRenderer::cardClipClip)
        .Field("vGO", &PlayerRenderer::vGO)
        .Field("thinkInAudio", &PlayerRenderer::thinkInAudio)
        .Field("thinkOutAudio", &PlayerRenderer::thinkOutAudio)
        .Field("placeBidAudio", &PlayerRenderer::placeBidAudio)
        .Field("winBidAudio", &PlayerRenderer::winBidAudio)
        .Field("winBidVAudio", &PlayerRenderer::winBidVAudio)
        .Field("loseBidAudio", &PlayerRenderer::loseBidAudio)
        .Field("receiveCoinAudio", &PlayerRenderer::receiveCoinAudio);
}

AuctionController* PlayerRenderer::controller() const {
    return miniGame ? miniGame->auctionController.get() : nullptr;
}

Player* PlayerRenderer::player() const {
    return controller() ? controller()->players.at(id).get() : nullptr;
}

// Falls back to an empty string when there is no seat, so a sequence name built then would lack
// its player part. Clear() checks for a seat for this reason.
std::string PlayerRenderer::prefix() const {
    return player() ? player()->name : "";
}

// Needs a seat; unlike prefix(), it has no fallback.
std::string PlayerRenderer::scoreString() const {
    return std::to_string(player()->points);
}

std::string PlayerRenderer::placeBidSequence(int amount) const {
    return prefix() + "_coin" + CoinCount(amount, kManyCoinsBid);
}

std::string PlayerRenderer::winBidSequence(const Card& card) const {
    return CarpetAreaRenderer::FormatSequence("#P_take_card#V_#S", card, player());
}

std::string PlayerRenderer::loseBidSequence(int amount) const {
    return prefix() + "_coin_back_" + CoinCount(amount, kManyCoinsBack);
}

void PlayerRenderer::OnCreate() {
    miniGame->onStart.AddOnce(this, &PlayerRenderer::OnStartGame);
    miniGame->onClose.AddOnce(this, &PlayerRenderer::OnCloseGame);
    Clear();
}

// The seat's signals are hooked up here and not in OnCreate(), because player() can still be null
// at that point.
void PlayerRenderer::OnStartGame() {
    Player& seat = *player();
    seat.onPlaceBid.AddOnce(this, &PlayerRenderer::OnPlaceBid);
    seat.onReceiveCoins.AddOnce(this, &PlayerRenderer::OnReceivedCoins);
    seat.onTurnStart.AddOnce(this, &PlayerRenderer::OnTurnStart);
    seat.onLoseBid.AddOnce(this, &PlayerRenderer::OnLoseBid);
    Clear();
}

// Takes this renderer off the seat's signals before clearing, so later bids or coins of that seat
// no longer reach it. The seat may be missing if no game was set up.
void PlayerRenderer::OnCloseGame() {
    if (Player* seat = player()) {
        seat->onPlaceBid.RemoveAll(this);
        seat->onReceiveCoins.RemoveAll(this);
        seat->onTurnStart.RemoveAll(this);
        seat->onLoseBid.RemoveAll(this);
    }
    Clear();
}

void PlayerRenderer::Clear() {
    // Must come first: a routine left waiting in ShowBid() could otherwise resume after the reset,
    // advance the turn and overwrite the counts set below.
    StopAllRoutines();
    // The exchange empties the member list before the nodes are destroyed, so no reference to a
    // destroyed card stays in it.
    for (const auto& card : std::exchange(cards, {})) {
        if (card) card->node().Destroy();
    }
    scoreText->node().parent()->SetActive(false);
    // Sets only the number on display; the seat's coins in the model are not touched.
    bank->setAmount(kStartingCoins);
    bid->Clear();
    vGO->SetActive(false);
    cardClipClip->Hide();
    coinClip->Hide();
    if (player()) playerClip->SetSequence(idleSequence(), true, WrapMode::Loop);
    if (bidUI) bidUI->Hide();
}

// The turn

void PlayerRenderer::OnTurnStart(Player& seat, bool first) {
    Start(seat.playerControlled ? AskBoy() : AskBidder(first));
}

// Plays the thinking clip, loops it, then opens the panel with one more than the highest bid and
// the seat's coins. With a highest bid of 3 and 8 coins, GetBid() receives 4 and 8. The answer
// comes back through OnPlayerBid().
Routine PlayerRenderer::AskBoy() {
    co_await miniGame->WaitForTutorial();
    PlayIfSet(thinkInAudio);
    co_await playerClip->PlaySeqDo(thinkIn());
    co_await miniGame->WaitForTutorial();
    playerClip->SetSequence(thinkIdle(), true, WrapMode::Loop);
    bidUI->GetBid(controller()->highestBid() + 1, player()->coins, [this](int amount) { OnPlayerBid(amount); });
}

Routine PlayerRenderer::AskBidder(bool first) {
    co_await miniGame->WaitForTutorial();
    if (first) co_await Seconds(kOpeningSeconds);
    // Asked again because a tutorial may have opened during the opening pause.
    co_await miniGame->WaitForTutorial();
    // Puts at least one frame between the turn signal and the strategy's move, so the bidder
    // doesn't act inside the call that announced its turn.
    co_await NextFrame();
    player()->strategy->PlayTurn();
}

void PlayerRenderer::OnPlayerBid(int amount) {
    // An answer that arrives while the controls are inactive is dropped, without a bid or a turn
    // change.
    if (controller()->controlsActive) player()->PlaceBid(amount);
}

void PlayerRenderer::OnPlaceBid(Player&, int amount) {
    Start(ShowBid(amount));
}

// Shows a bid the model has already accepted, then hands over the turn. A seat run by the player
// first leaves its thinking clip; the others never entered one.
Routine PlayerRenderer::ShowBid(int amount) {
    co_await miniGame->WaitForTutorial();
    if (player()->playerControlled) {
        PlayIfSet(thinkOutAudio);
        co_await playerClip->PlaySeqDo(thinkOut());
    }

    const std::string push = placeBidSequence(amount);
    playerClip->Show();
    coinClip->Show();
    // Amounts above 4 share the last sound: a bid of 7 uses index 4. A list that isn't empty
    // therefore needs an entry for every amount up to 4, as at() throws beyond its end.
    if (!placeBidAudio.empty()) PlayIfSet(placeBidAudio.at(std::min(amount, kManyCoinsBid)));
    // The coin clip is started without waiting and the player clip is awaited, so both run
    // together and the player clip sets the pace.
    coinClip->SetSequence(push, true, WrapMode::Once);
    co_await playerClip->PlaySeqDo(push);
    co_await miniGame->WaitForTutorial();

    playerClip->SetSequence(push + "_idle");
    coinClip->SetSequence(push + "_idle");
    // Must stay after the awaited clip, or the next seat would start while this one is still
    // pushing its coins. The counts below are read afterwards and show what the model holds once
    // the turn has moved on.
    player()->AdvanceTurn();
    bank->setAmount(player()->coins);
    bid->setAmount(player()->bidCoins);
}

// The end of a round

void PlayerRenderer::OnReceivedCoins(Player& seat, int) {
    PlayIfSet(receiveCoinAudio);
    bank->PlusOne();
    // Uses the seat's total and not the amount received, so the display can't drift from the
    // model.
    bank->setAmount(seat.coins);
    bid->Clear();
}

void PlayerRenderer::OnLoseBid(Player&, int amount) {
    Start(ReturnStake(amount));
}

Routine PlayerRenderer::ReturnStake(int amount) {
    co_await miniGame->WaitForTutorial();
    bid->Clear();
    PlayIfSet(loseBidAudio);
    // A stake of 0 has no coins to bring back, so no clip is played and only a frame passes. A
    // stake of 2 ends the name in "2", one of 5 in "3plus".
    if (amount > 0) {
        co_await coinClip->PlaySeqDo(loseBidSequence(amount));
    } else {
        co_await NextFrame();
    }
    bank->setAmount(player()->coins);
}

void PlayerRenderer::WinBid(const Player& winner, CardPtr card) {
    // Compares addresses, so the winner has to be the model's own object; a copy with equal values
    // would not match.
    if (&winner == player()) Start(TakeCard(std::move(card)));
}

// Takes the card pointer by value so that the routine holds its own through the waits. The
// winner's mark and glowing stake stay for two seconds, then the card is taken, and the score
// appears only once that clip is over.
Routine PlayerRenderer::TakeCard(CardPtr card) {
    co_await miniGame->WaitForTutorial();
    PlayIfSet(winBidVAudio);
    vGO->SetActive(true);
    coinClip->Hide();
    bid->Glow();
    co_await Seconds(kWinMarkSeconds);
    co_await miniGame->WaitForTutorial();

    vGO->SetActive(false);
    bid->Clear();
    bank->setAmount(player()->coins);
    // Set before the sequence name is built, since winBidSequence() passes the card on to the
    // formatter.
    card->back = true;
    PlayIfSet(winBidAudio);
    co_await playerClip->PlaySeqDo(winBidSequence(*card));

    cardClipClip->Show();
    scoreText->node().parent()->SetActive(true);
    scoreText->text = scoreString();
}

}  // namespace Vesk::MiniGames::Auction::Renderers
