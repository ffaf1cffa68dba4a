/*
 * Moves a seat's coins between its hand and its stake. YourTurn opens the turn, PlaceBid or Pass
 * closes it, and WinBid or LoseBid later settles the stake.
 */
#include "game/minigames/arcade/auction/model/player.h"

#include <algorithm>

#include "game/minigames/arcade/auction/model/auction_controller.h"
#include "game/minigames/arcade/auction/strategy/player_strategy.h"

namespace Vesk::MiniGames::Auction {

Player::Player(AuctionController& controller, int index, std::string name, bool playerControlled)
    : controller(controller),
      strategy(std::make_unique<Strategy::PlayerStrategyDefault>(index, controller)),
      playerControlled(playerControlled),
      index(index),
      coins(controller.initialCoins),
      name(std::move(name)) {}

Player::~Player() = default;

void Player::YourTurn(bool first) {
    isActivePlayer = true;
    bidCoins = 0;
    onTurnStart(*this, first);
}

void Player::PlaceBid(int bid) {
    if (!isActivePlayer) return;
    // With 6 coins and a bid of 8 the stake is 6. It stands against a highest bid of 5, but
    // against 6 it becomes a pass and no coins move.
    const int stake = std::min(coins, bid);
    if (stake <= controller.highestBid()) return Pass();
    bidCoins = stake;
    coins -= stake;
    onPlaceBid(*this, stake);
    isActivePlayer = false;
    lastRoundPlayed = controller.round;
}

void Player::Pass() {
    if (!isActivePlayer) return;
    lastRoundPlayed = controller.round;
    onPlaceBid(*this, 0);
    isActivePlayer = false;
}

void Player::WinBid(const CardPtr& card) {
    // The stake already left `coins` in PlaceBid, so clearing it is the payment.
    bidCoins = 0;
    points += card->value;
    onWinBid(*this, card);
}

void Player::LoseBid() {
    coins += bidCoins;
    onLoseBid(*this, bidCoins);
    bidCoins = 0;
}

}  // namespace Vesk::MiniGames::Auction
