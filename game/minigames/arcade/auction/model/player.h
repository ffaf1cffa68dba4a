#pragma once

#include <string>

#include "game/minigames/arcade/auction/forward.h"

namespace Vesk::MiniGames::Auction {

/// A seat at the auction.
class Player {
public:
    Player(AuctionController& controller, int index, std::string name, bool playerControlled);
    ~Player();

    /// With whether the turn opens its round.
    Event<Player&, bool> onTurnStart;
    /// A pass is a bid of 0.
    Event<Player&, int> onPlaceBid;
    Event<Player&, int> onReceiveCoins;
    Event<Player&, CardPtr> onWinBid;
    Event<Player&, int> onLoseBid;
    Event<Player&> onAdvanceTurn;

    AuctionController& controller;
    /// The boy has one too, which only answers the others' questions.
    std::unique_ptr<Strategy::PlayerStrategy> strategy;
    int points = 0;
    bool playerControlled;
    int index;
    int bidCoins = 0;  ///< This round's stake.
    int lastRoundPlayed = -1;
    int coins;         ///< In hand, without the stake.
    std::string name;  ///< Also begins the names of its sequences.
    bool isActivePlayer = false;

    void YourTurn(bool first);
    /// Cut to the coins in hand. A bid that does not beat the highest is a pass.
    void PlaceBid(int bid);
    void Pass();
    /// For the table to call, once it has shown the bid.
    void AdvanceTurn() { onAdvanceTurn(*this); }
    void WinBid(const CardPtr& card);
    void LoseBid();
};

}  // namespace Vesk::MiniGames::Auction
