/*
 * Keeps the rules and the order of turns of one auction game. CreateGame makes the seats, and
 * NewGame stages the first card and opens the first turn. Each AdvanceTurn then calls up the next
 * seat, until all have played and onEndRound is raised. From there the listener's calls to
 * EndRound and NextRound settle the stakes and lead to a new round or the win.
 */
#include "game/minigames/arcade/auction/model/auction_controller.h"

#include <algorithm>
#include <stdexcept>

namespace Vesk::MiniGames::Auction {
namespace {

// The order here is the order of play, and kBoySeat must stay the index of "boy". The names also
// become part of the carpet's take sequences, so the clip has to match them.
constexpr std::array kSeatNames{"fisherman", "maskman", "mustache", "boy"};
constexpr int kBoySeat = 3;
constexpr int kCoinsPerRound = 1;

}  // namespace

Player* AuctionController::winner() const {
    const auto found = std::ranges::find_if(players, [this](const auto& seat) { return seat->points >= goalPoints; });
    return found == players.end() ? nullptr : found->get();
}

// Needs at least one seat. Among equals the first is taken, but stakes above 0 cannot tie, because
// Player::PlaceBid turns a bid that only equals the highest into a pass.
Player& AuctionController::GetBidWinner() const {
    return **std::ranges::max_element(players, {}, &Player::bidCoins);
}

void AuctionController::CreateGame() {
    deck.emplace(cardValues);
    round = 0;
    players.clear();
    for (int seat = 0; seat < std::ssize(kSeatNames); ++seat) {
        Player& player =
            *players.emplace_back(std::make_unique<Player>(*this, seat, kSeatNames[seat], seat == kBoySeat));
        player.onPlaceBid.AddOnce(this, &AuctionController::OnPlaceBid);
        player.onAdvanceTurn.AddOnce(this, &AuctionController::AdvanceTurn);
    }
}

void AuctionController::NewGame() {
    onNewGame();
    deck.emplace(cardValues);
    StageCard();
    currentPlayer().YourTurn(true);
}

void AuctionController::StageCard() {
    if (deck->cards.empty()) deck.emplace(cardValues);  // after many rounds that nobody wanted
    stageCard = deck->GetCard();
    onStageCard(stageCard);
}

void AuctionController::OnPlaceBid(Player& player, int) {
    if (&player != &currentPlayer()) throw std::logic_error("Player playing in wrong turn");
}

void AuctionController::AdvanceTurn(Player& player) {
    if (&player != &currentPlayer()) return;
    // With four seats, `turn` runs from 0 to 3, and the step to 4 ends the round.
    if (++turn == std::ssize(players)) return onEndRound();
    currentPlayer().YourTurn(false);
    onNewTurn();
}

void AuctionController::EndRound() {
    const Player& buyer = GetBidWinner();
    // Nobody bid, so there is nothing to pay or give back.
    if (buyer.bidCoins < 1) return;
    for (const auto& player : players) {
        if (player.get() == &buyer) {
            player->WinBid(stageCard);
            onWinBid(*player, stageCard);
        } else {
            player->LoseBid();
        }
    }
}

void AuctionController::NextRound() {
    winner() ? WinGame() : NewRound();
}

void AuctionController::NewRound() {
    StageCard();
    // Each round opens one seat further on: round 1 starts at (1 + 0) % 4 = 1, "maskman". Both
    // counters must be set before currentPlayer is asked, and the new coins are paid before
    // YourTurn so that they can be staked at once.
    ++round;
    turn = 0;
    for (const auto& player : players) {
        player->coins += kCoinsPerRound;
        player->onReceiveCoins(*player, kCoinsPerRound);
    }
    onNewRound();
    currentPlayer().YourTurn(true);
    onNewTurn();
}

void AuctionController::WinGame() {
    UnregisterEvents();
    onWinGame(*winner());
}

void AuctionController::UnregisterEvents() {
    for (const auto& player : players) {
        player->onPlaceBid.RemoveAll(this);
        player->onAdvanceTurn.RemoveAll(this);
    }
}

}  // namespace Vesk::MiniGames::Auction
