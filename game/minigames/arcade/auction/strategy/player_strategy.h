#pragma once

#include <vector>

#include "game/minigames/arcade/auction/forward.h"

namespace Vesk::MiniGames::Auction::Strategy {

/// The rules that every computer bidder keeps: pass when broke, bid to win the game, stop a rival from winning it.
class PlayerStrategy {
public:
    PlayerStrategy(int id, AuctionController& controller) : controller(controller), id(id) {}
    virtual ~PlayerStrategy() = 0;

    AuctionController& controller;
    int id;  ///< the seat

    Player& player() const;
    int highestBid() const;
    int missingPoints() const;
    /// The staged card would win the game.
    bool winningCard() const;
    bool hasMoneyToBid() const;
    /// The least that leads; 0 when it cannot be paid.
    int minWinBid() const { return hasMoneyToBid() ? highestBid() + 1 : 0; }
    /// Those who have yet to act in this round.
    std::vector<Player*> playersAfterMe() const;
    /// The least that none of them can beat.
    int sureWinBid() const;
    bool hasMoneyForSureBid() const;
    /// The rivals to whom the staged card would give the game.
    std::vector<Player*> OtherCanWinThisRound() const;

    /// Bids or passes, if one of the rules applies, and says whether it did.
    virtual bool PlayTurn();

private:
    bool HasActed(const Player& seat) const;
    bool PreventWinningTurn();
};

/// Adds everyday bidding: the better the card, the more it offers.
class PlayerStrategyDefault : public PlayerStrategy {
public:
    using PlayerStrategy::PlayerStrategy;

    /// Always decides.
    bool PlayTurn() override;

private:
    int BidFor(int cardValue) const;
};

}  // namespace Vesk::MiniGames::Auction::Strategy
